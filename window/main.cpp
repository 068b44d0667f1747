#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName("Merotron");
    Form1 window;
    window.show();
    return app.exec();
}
