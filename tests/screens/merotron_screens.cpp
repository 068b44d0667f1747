// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a PNG of every state of the main window worth looking at: each
// category with each system on each side, a short and a long result, the open
// menus and system lists, and the About dialog. The font can be enlarged, to
// check that nothing is clipped with a larger desktop font too, and the
// colours can be a dark scheme's. The display scale is the screen's (set
// QT_SCALE_FACTOR, or the X server's resolution).
//
// Usage: merotron_screens <folder> [font factor, e.g. 1.25] [light|dark]

#include "dark_scheme.h"
#include "form1.h"
#include "number_text.h"
#include <QLineEdit>
#ifdef MEROTRON_SCREENS_ABOUT
#include "frm_about.h"
#endif

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <string>

namespace {

constexpr const char* categoryNames[] = {"masa", "dlugosc", "powierzchnia", "objetosc", "temperatura"};

// What each category shows for the input "5", and for a pasted input whose
// result is as long as a result can be: a sign, 15 digits and a three-digit
// exponent.
constexpr const char* shortInput = "5";
constexpr const char* longInput = "-1234567.89012345678E-300";

QString decimal(double value) { return QString::fromStdString(measures::formatNumber(value, ".")); }

void say(const QString& line) { std::fputs(qPrintable(line + '\n'), stdout); }

class Camera {
  public:
    explicit Camera(const QString& folder) : folder_(folder) {}

    bool failed() const { return failed_; }

    // Lets the toolkit lay out and paint what changed, then saves the widget.
    void shoot(QWidget* widget, const QString& name, const QString& description) {
        QCoreApplication::processEvents();
        const QString file = folder_.filePath(name + ".png");
        if (!widget->grab().save(file)) {
            std::fputs(qPrintable("cannot write " + file + '\n'), stderr);
            failed_ = true;
            return;
        }
        say(name + ".png: " + description);
    }

  private:
    QDir folder_;
    bool failed_ = false;
};

template <typename T> T* control(QWidget* window, const char* name) {
    T* widget = window->findChild<T*>(name);
    if (!widget) qFatal("no control named %s", name);
    return widget;
}

// Picks a list entry with the keyboard, as a user would.
void pick(QComboBox* list, int index) {
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

// Puts the input into Text1 as a paste would (the key filter lets no minus
// sign through) and presses Enter.
void calculate(Form1& window, const char* input) {
    auto* text1 = control<QLineEdit>(&window, "Text1");
    text1->setFocus();
    text1->setText(input);
    QTest::keyClick(text1, Qt::Key_Return);
}

void shootCategory(Camera& camera, Form1& window, int category) {
    const QString name = categoryNames[category - 1];
    auto* combo1 = control<QComboBox>(&window, "Combo1");
    auto* combo2 = control<QComboBox>(&window, "Combo2");

    window.mnuMiaraM_Click(category);
    camera.shoot(&window, name + "-start", window.windowTitle());
    // The two sides are independent, so system i on both sides at once shows
    // every system on each side.
    for (int index = 0; index < combo1->count(); ++index) {
        pick(combo1, index);
        pick(combo2, index);
        camera.shoot(&window, name + "-system" + decimal(index + 1),
                     "Z: " + combo1->currentText() + ", Na: " + combo2->currentText());
    }
    if (combo1->count() > 0) {
        combo1->showPopup();
        camera.shoot(combo1->view()->window(), name + "-lista", "the open system list");
        combo1->hidePopup();
    }

    window.mnuMiaraM_Click(category);
    auto* text2 = control<QLineEdit>(&window, "Text2");
    calculate(window, shortInput);
    camera.shoot(&window, name + "-wynik", QString(shortInput) + " gives " + text2->text());
    calculate(window, longInput);
    camera.shoot(&window, name + "-dlugi-wynik", QString(longInput) + " gives " + text2->text());
}

void shootMenus(Camera& camera, Form1& window) {
    for (const char* name : {"mnuPlik", "mnuMiara", "mnuPomoc"}) {
        auto* menu = control<QMenu>(&window, name);
        menu->popup(window.mapToGlobal(QPoint(0, window.menuBar()->height())));
        if (!QTest::qWaitForWindowExposed(menu)) qWarning("menu %s not shown", name);
        camera.shoot(menu, "menu-" + QString(name).mid(3).toLower(), "the open menu");
        menu->hide();
    }
}

#ifdef MEROTRON_SCREENS_ABOUT
void shootAbout(Camera& camera, Form1& window) {
    frmAbout about(&window);
    about.show();
    if (!QTest::qWaitForWindowExposed(&about)) qWarning("About dialog not shown");
    camera.shoot(&about, "o-programie", "the About dialog");
}
#endif

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName("Merotron");
    const QString scheme = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("light");
    if (argc < 2 || argc > 4 || (scheme != "light" && scheme != "dark")) {
        std::fputs("usage: merotron_screens <folder> [font factor, e.g. 1.25] [light|dark]\n", stderr);
        return 2;
    }
    const double factor = argc >= 3 ? measures::readNumberPart(argv[2]).value : 1.0;
    if (!(factor >= 0.5 && factor <= 4)) {
        std::fputs("the font factor must lie between 0.5 and 4\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fputs(qPrintable("cannot create " + folder + '\n'), stderr);
        return 1;
    }

    // The window reads the font and the regional settings when it is built.
    QFont font = QApplication::font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(static_cast<int>(font.pixelSize() * factor + 0.5));
    QApplication::setFont(font);
    if (scheme == "dark") QApplication::setPalette(darkScheme());
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));

    const QFontInfo used(font);
    say("font: " + used.family() + ", " + decimal(used.pointSizeF()) + " pt, " + decimal(used.pixelSize()) +
        " px; screen " + decimal(QGuiApplication::primaryScreen()->logicalDotsPerInch()) +
        " dpi, pixel ratio " + decimal(QGuiApplication::primaryScreen()->devicePixelRatio()) + ", " + scheme +
        " colours");

    Form1 window;
    window.show();
    // As a window manager would: the new window gets the keyboard.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) qWarning("main window not active");
    say("window: " + decimal(window.width()) + " x " + decimal(window.height()) + " px, twip scale " +
        decimal(window.scale().factor()));

    Camera camera(folder);
    for (int category = 1; category <= 5; ++category)
        shootCategory(camera, window, category);
    shootMenus(camera, window);
#ifdef MEROTRON_SCREENS_ABOUT
    shootAbout(camera, window);
#endif
    return camera.failed() ? 1 : 0;
}
