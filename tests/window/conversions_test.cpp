// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_driver.h"

// Worked examples of every category, through the real window under
// Polish and under English regional settings: the category's shortcut, a pick
// in each list, a click on each unit, the input typed and Enter.
class ConversionsTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this slot once before the slot of the same name without "_data", then runs
    // that slot once for each row added here. The name pairs the two, so they must be renamed
    // together.
    void convertsThroughTheWindow_data();
    void convertsThroughTheWindow();

  private:
    // Outlives a single row: Qt Test runs all rows on the same test object, so consecutive rows
    // with the same locale share one window. A row therefore starts from whatever category, lists
    // and units the row before it left, and must set everything its result depends on. The test
    // object goes before the application that QTEST_MAIN makes, so the last window is destroyed
    // while the application still exists.
    std::unique_ptr<WindowDriver> driver;
    // The locale that driver was built with. It starts out empty and so differs from every locale
    // in the data, which makes the first row build a window, even when a single row is run on its
    // own.
    QString driverLocale;
};

namespace {

// One conversion as a user would make it. The strings are UTF-8 and go through QString::fromUtf8
// before they reach the window, since many unit names have Polish letters.
struct Example {
    const char* name;
    // Pressed together with Ctrl to switch the window to the category.
    Qt::Key category;
    // Empty where there is no system to pick, as in the temperature rows; the test then leaves
    // that list alone. Otherwise the system is needed to tell units apart: "funty" stands under
    // "polskie", "rosyjskie" and "ros. apteczne".
    const char* fromSystem;
    const char* fromUnit;
    const char* toSystem;
    const char* toUnit;
    // Typed exactly as written under both locales, so "1,5" and "1.50" each meet a Polish and an
    // English window. May be empty.
    const char* input;
    // The exact text expected under Polish settings, with a decimal comma and at most 15
    // significant digits: five funty give 5 × 0,405504 = "2,02752". Very small values take an
    // exponent of at least two digits, as in "1E-06". For a new example, write the comma form; the
    // test derives the English one.
    const char* result;
};

// Short names for the shortcut keys, to keep the table readable. The letters do not follow the
// English names: length is D and area is P.
constexpr Qt::Key mass = Qt::Key_M, length = Qt::Key_D, area = Qt::Key_P, volume = Qt::Key_O,
                  temperature = Qt::Key_T;

// clang-format off
const Example examples[] = {
    {"Polish funty to kilograms",            mass, "polskie", "funty", "metryczne", "kilogramy", "1", "0,405504"},
    {"five Polish funty",                    mass, "polskie", "funty", "metryczne", "kilogramy", "5", "2,02752"},
    {"kilograms to pounds",                  mass, "metryczne", "kilogramy", "angielskie", "funty (lbs)", "1", "2,20462126094856"},
    {"tonnes to milligrams",                 mass, "metryczne", "tony", "metryczne", "miligramy", "1", "1000000000"},
    {"Russian funty to zołotniki directly",  mass, "rosyjskie", "funty", "rosyjskie", "zołotniki", "1", "96"},
    {"Russian funty to dole directly",       mass, "rosyjskie", "funty", "rosyjskie", "dole", "1", "9216"},
    {"pudy to funty directly",               mass, "rosyjskie", "pudy", "rosyjskie", "funty", "1", "40"},
    {"berkowce to dole directly",            mass, "rosyjskie", "berkowce", "rosyjskie", "dole", "1", "3686400"},
    {"apothecary funty to grany directly",   mass, "ros. apteczne", "funty", "ros. apteczne", "grany", "1", "5760"},
    {"apothecary uncje to drachmy directly", mass, "ros. apteczne", "uncje", "ros. apteczne", "drachmy", "1", "8"},
    {"pound to grains through kilograms",    mass, "angielskie", "funty (lbs)", "angielskie", "grany", "1", "7000,00003750918"},
    {"Russian łuty to Polish łuty",          mass, "rosyjskie", "łuty", "polskie", "łuty", "1", "1,00991264204545"},
    {"comma ends the number",                mass, "polskie", "funty", "metryczne", "kilogramy", "1,5", "0,405504"},
    {"capital E exponent",                   mass, "metryczne", "gramy", "metryczne", "kilogramy", "2E3", "2"},

    {"Polish sążnie to metres",              length, "polskie", "sążnie", "metryczne", "metry", "1", "1,728"},
    {"pręciki to metres",                    length, "polskie", "pręciki", "metryczne", "metry", "1", "0,432"},
    {"Polish mile to kilometres",            length, "drożne", "mile polskie", "metryczne", "kilometry", "1", "8,534312"},
    {"English mile to metres",               length, "drożne", "mile angielskie", "metryczne", "metry", "1", "1609,3148544"},
    {"Russian verst to metres",              length, "drożne", "wiorsty rosyjskie", "metryczne", "metry", "1", "1066,78068"},
    {"nautical mile to metres",              length, "drożne", "mile morskie (wł.)", "metryczne", "metry", "1", "1853,1504384"},
    {"arszyny to centimetres",               length, "rosyjskie", "arszyny", "metryczne", "centymetry", "1", "71,118712"},
    {"metres to arszyny",                    length, "metryczne", "metry", "rosyjskie", "arszyny", "1", "1,40609970551773"},
    {"English inch to Russian inch",         length, "angielskie", "cale", "rosyjskie", "cale", "1", "1"},
    {"Polish inch to English inch",          length, "polskie", "cale", "angielskie", "cale", "1", "0,944899002107912"},
    {"furlongs to chains by the foot",       length, "angielskie", "furlongs", "angielskie", "chains", "1", "10"},
    {"chains to links by the foot",          length, "angielskie", "chains", "angielskie", "links", "1", "100"},
    {"sznury miernicze to linie",            length, "polskie", "sznury miernicze", "polskie", "linie", "1", "21600"},
    {"Russian sążnie to werszki",            length, "rosyjskie", "sążnie", "rosyjskie", "werszki", "1", "48"},
    {"arszyny to feet",                      length, "rosyjskie", "arszyny", "rosyjskie", "stopy", "1", "2,33333333333333"},
    {"arszyny copy keep trailing zero",      length, "rosyjskie", "arszyny", "rosyjskie", "arszyny", "1.50", "1.50"},
    {"arszyny copy keep comma",              length, "rosyjskie", "arszyny", "rosyjskie", "arszyny", "1,5", "1,5"},
    {"arszyny copy of nothing",              length, "rosyjskie", "arszyny", "rosyjskie", "arszyny", "", ""},
    {"road copy keeps the text",             length, "drożne", "mile francuskie", "drożne", "mile francuskie", "1.50", "1.50"},
    {"Prussian to German mile",              length, "drożne", "mile pocztowe (prus.)", "drożne", "mile geograficzne (niem.)", "1", "1,00634736671878"},
    {"Polish mile to versts",                length, "drożne", "mile polskie", "drożne", "wiorsty rosyjskie", "1", "8,00006239333093"},
    {"kilometres to millimetres",            length, "metryczne", "kilometry", "metryczne", "milimetry", "1", "1000000"},

    {"łokcie kw. to square metres",          area, "polskie", "łokcie kw.", "metryczne", "metry kw.", "1", "0,331776"},
    {"acres to ares",                        area, "angielskie", "akry", "metryczne", "ary", "1", "40,46724"},
    {"dziesiatyny to hectares",              area, "rosyjskie", "dziesiatyny", "metryczne", "hektary", "1", "1,092500664"},
    {"economic to plain dziesiatyny",        area, "rosyjskie", "dziesiatyny ekon.", "rosyjskie", "dziesiatyny", "1", "1,33333333333333"},
    {"łany to stajania",                     area, "polskie", "łany", "polskie", "stajania", "1", "18"},
    {"Polish włóki to morgi",                area, "polskie", "włóki", "polskie", "morgi", "1", "30"},
    {"Polish to English square inch",        area, "polskie", "cale kw.", "angielskie", "cale kw.", "1", "0,892831001076426"},
    {"English to Russian square inch",       area, "angielskie", "cale kw.", "rosyjskie", "cale kw.", "1", "1"},
    {"English to Polish włóki",              area, "angielskie", "włóki", "polskie", "włóki", "1", "0,722794495884774"},
    {"square km to square mm",               area, "metryczne", "kilometry kw.", "metryczne", "milimetry kw.", "1", "1000000000000"},
    {"square mm to square km",               area, "metryczne", "milimetry kw.", "metryczne", "kilometry kw.", "1", "1E-12"},

    {"kwarty to litres",                     volume, "polskie", "kwarty", "metryczne", "litry (dm sześć.)", "1", "1"},
    {"kwaterki to millilitres",              volume, "polskie", "kwaterki", "metryczne", "mililitry (cm sześć.)", "1", "250"},
    {"korce to hectolitres",                 volume, "polskie", "korce", "metryczne", "hektolitry", "1", "1,28"},
    {"korce to garnce",                      volume, "polskie", "korce", "polskie", "garnce", "1", "32"},
    {"gallons to litres",                    volume, "angielskie", "galony", "metryczne", "litry (dm sześć.)", "1", "4,5435"},
    {"łaszty to gallons",                    volume, "angielskie", "łaszty", "angielskie", "galony", "1", "640"},
    {"register tons to cubic feet",          volume, "angielskie", "tony rejestrowe", "angielskie", "stopy sześć.", "1", "100"},
    {"cubic feet to register tons",          volume, "angielskie", "stopy sześć.", "angielskie", "tony rejestrowe", "1", "0,01"},
    {"cubic yards to cubic feet",            volume, "angielskie", "jardy sześć.", "angielskie", "stopy sześć.", "1", "26,999823415151"},
    {"sążnie sześć. to cubic metres",        volume, "polskie", "sążnie sześć.", "metryczne", "metry sześć.", "1", "5,159780352"},
    {"beczki to wiadra",                     volume, "rosyjskie", "beczki", "rosyjskie", "wiadra", "1", "40"},
    {"beczki to barrels",                    volume, "rosyjskie", "beczki", "angielskie", "baryłki", "1", "3,00891474006116"},
    {"sążnie sześć. to themselves",          volume, "polskie", "sążnie sześć.", "polskie", "sążnie sześć.", "1", "1"},
    {"krużki to themselves",                 volume, "rosyjskie", "krużki", "rosyjskie", "krużki", "1", "1"},
    {"cubic metres to millilitres",          volume, "metryczne", "metry sześć.", "metryczne", "mililitry (cm sześć.)", "1", "1000000"},
    {"millilitres to cubic metres",          volume, "metryczne", "mililitry (cm sześć.)", "metryczne", "metry sześć.", "1", "1E-06"},

    {"boiling water in Fahrenheit",          temperature, "", "stopnie Celsjusza", "", "stopnie Fahrenheita", "100", "212"},
    {"and back to Celsius",                  temperature, "", "stopnie Fahrenheita", "", "stopnie Celsjusza", "212", "100"},
    {"zero Kelvin",                          temperature, "", "Kelwiny", "", "stopnie Celsjusza", "0", "-273"},
    {"freezing in Rankine",                  temperature, "", "stopnie Celsjusza", "", "Rankiny", "0", "491"},
    {"Rankine to Fahrenheit",                temperature, "", "Rankiny", "", "stopnie Fahrenheita", "491", "32"},
    {"Réaumur to Celsius",                   temperature, "", "stopnie Reaumura", "", "stopnie Celsjusza", "80", "100"},
    {"Fahrenheit copy keeps the comma",      temperature, "", "stopnie Fahrenheita", "", "stopnie Fahrenheita", "98,6", "98,6"},
    {"Celsius to itself is computed",        temperature, "", "stopnie Celsjusza", "", "stopnie Celsjusza", "98,6", "98"},
    {"Fahrenheit copy of nothing",           temperature, "", "stopnie Fahrenheita", "", "stopnie Fahrenheita", "", ""},
    {"empty input reads as 0",               temperature, "", "stopnie Fahrenheita", "", "stopnie Celsjusza", "", "-17,7777777777778"},
    {"Kelvin to itself is computed",         temperature, "", "Kelwiny", "", "Kelwiny", "0.1", "0,100000000000023"},
    {"one Fahrenheit degree",                temperature, "", "stopnie Fahrenheita", "", "stopnie Celsjusza", "1", "-17,2222222222222"},
};
// clang-format on

} // namespace

void ConversionsTest::convertsThroughTheWindow_data() {
    QTest::addColumn<QString>("locale");
    // An index into examples rather than the example itself, so that both columns hold types Qt
    // Test already knows.
    QTest::addColumn<int>("row");
    // The locale is the outer loop so that all rows of one locale run together and a full run
    // builds just two windows. With the loops swapped, the locale would change at every row and
    // each would build its own.
    for (const char* locale : {"pl_PL", "en_US"})
        for (int row = 0; row < static_cast<int>(std::size(examples)); ++row)
            QTest::addRow("%s, %s", locale, examples[row].name) << QString(locale) << row;
}

// Replays one example in the window and compares the outcome as text, not as a number, so
// separators, trailing zeros and the last digit all count.
void ConversionsTest::convertsThroughTheWindow() {
    QFETCH(QString, locale);
    QFETCH(int, row);
    const Example& example = examples[row];
    if (locale != driverLocale) {
        // Destroys the old window first. The assignment alone would construct the new driver
        // before releasing the old one, and two windows would exist for a moment.
        driver.reset();
        driver = std::make_unique<WindowDriver>(QLocale(locale));
        driverLocale = locale;
    }
    // Bound only after the possible rebuild; a reference taken earlier would refer to the
    // destroyed driver, or to none on the first row.
    WindowDriver& d = *driver;
    // The results are written with a comma; a copied input stays as typed.
    QString expected = QString::fromUtf8(example.result);
    // A result equal to its input is taken for a copy and keeps its comma: "1,5" arszyny to
    // arszyny stays "1,5" in English too, while "0,405504" becomes "0.405504". Celsius to itself
    // is not a copy: "98,6" gives "98". A computed example whose result happened to equal its
    // input, comma included, would be expected wrongly here.
    if (locale == "en_US" && qstrcmp(example.result, example.input) != 0) expected.replace(',', '.');
    // The category comes first, then the systems, then the units, because each step decides what
    // the next one can choose from.
    QTest::keyClick(d.window.get(), example.category, Qt::ControlModifier);
    // Slot 1 is the side converted from and slot 2 the side converted to, here and in the calls
    // below.
    if (*example.fromSystem) d.pick(1, QString::fromUtf8(example.fromSystem));
    if (*example.toSystem) d.pick(2, QString::fromUtf8(example.toSystem));
    d.choose(1, QString::fromUtf8(example.fromUnit));
    d.choose(2, QString::fromUtf8(example.toUnit));
    d.typeInput(QString::fromUtf8(example.input));
    // An empty input is calculated as well: from Fahrenheit to Celsius it counts as 0, and (0 −
    // 32) × 5 / 9 gives "-17,7777777777778".
    QCOMPARE(d.calculateByEnter(), expected);
    // Calculating must leave the input as typed, even where only part of it was used: "1,5" funty
    // converts as 1 yet stays "1,5", and an empty field stays empty instead of showing 0.
    QCOMPARE(d.text(1)->text(), QString::fromUtf8(example.input));
}

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(ConversionsTest)
#include "conversions_test.moc"
