// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace convert {

// Why a read or a write failed, in Polish, from its error number (errno):
// "brak miejsca na urządzeniu".
std::string errorCause(int error);

} // namespace convert
