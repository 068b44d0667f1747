// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"
#include "polish_translations.h"
#include "running_mark.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    markProgramRunning();
    QApplication app(argc, argv);
    app.setApplicationName("Merotron");
    installPolishTranslations(app);
    Form1 window;
    window.show();
    // For start-up measurements: leave as soon as the first window is shown.
    // exit() rather than quit(), which would close the window and ask first.
    if (qEnvironmentVariableIsSet("MEROTRON_EXIT_AFTER_SHOW"))
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}
