// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the start-up benchmark: the least a Qt Widgets program with
// a menu bar does before its first window is shown.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName("bare_window");
    QMainWindow window;
    window.menuBar()->addMenu("&File")->addAction("E&xit");
    window.show();
    // The same hook as the program's: leave as soon as the first window is shown.
    if (qEnvironmentVariableIsSet("MEROTRON_EXIT_AFTER_SHOW"))
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}
