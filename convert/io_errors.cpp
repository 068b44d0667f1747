// SPDX-License-Identifier: GPL-3.0-or-later
#include "io_errors.h"

#include <cerrno>

namespace convert {

// Turns an errno value into a short Polish phrase that callers put into their own messages. A
// number with no case of its own still gives a usable text that carries it: 5000 gives "błąd
// systemu nr 5000".
std::string errorCause(int error) {
    switch (error) {
    case ENOSPC:
        return "brak miejsca na urządzeniu";
#ifdef EDQUOT
    // Guarded, because not every platform defines this constant.
    case EDQUOT:
        return "przekroczony przydział miejsca na dysku";
#endif
    case EFBIG:
        return "plik za duży";
    case EBADF:
        return "strumień zamknięty";
    case EIO:
        return "błąd urządzenia";
    case EPIPE:
        return "odbiorca zamknął potok";
    case EACCES:
    case EPERM:
        return "brak uprawnień";
    case EISDIR:
        return "to katalog";
    case EAGAIN:
        return "strumień nieblokujący nie jest gotowy";
    default:
        return "błąd systemu nr " + std::to_string(error);
    }
}

} // namespace convert
