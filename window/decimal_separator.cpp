// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal_separator.h"

#include <QLocale>

#ifdef Q_OS_WIN
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace {

// Qt reads the system's settings once, at start. The user's own separator
// lives in the registry, where the Control Panel writes it before it tells
// every window (WM_SETTINGCHANGE "intl"), and GetLocaleInfoEx may answer
// from a copy a process keeps: the registry is read first.
QString systemSeparator() {
    wchar_t text[8] = {};
    DWORD size = sizeof(text);
    if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal", RRF_RT_REG_SZ, nullptr,
                     text, &size) == ERROR_SUCCESS &&
        text[0] != L'\0')
        return QString::fromWCharArray(text);
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, text, 8);
    if (length > 1) return QString::fromWCharArray(text, length - 1);
    return QLocale::system().decimalPoint();
}

} // namespace
#endif

std::string currentDecimalSeparator() {
#ifdef Q_OS_WIN
    if (QLocale() == QLocale::system()) return systemSeparator().toStdString();
#endif
    return QLocale().decimalPoint().toStdString();
}
