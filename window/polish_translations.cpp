// SPDX-License-Identifier: GPL-3.0-or-later
#include "polish_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installPolishTranslations(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
#ifdef Q_OS_WIN
    // Windows has no shared folder of Qt's translations: the program carries them.
    const QString folder = QStringLiteral(":/translations");
#else
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    if (!translator->load(QLocale(QLocale::Polish, QLocale::Poland), "qtbase", "_", folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
