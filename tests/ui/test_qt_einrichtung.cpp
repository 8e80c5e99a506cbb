// What the layer asks of Qt for the whole application: the start reads no image that nothing shows,
// and the icons it leaves for later are the style's own once drawn.
#include <link.h>

#include <QBackingStore>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/wqt_einrichtung.h"
#include "tests/ui/fixture.h"

namespace {

class QtEinrichtung : public FensterTest {};

int geladene_bildformate() {
    int anzahl = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* zaehler) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/imageformats/"))
                ++*static_cast<int*>(zaehler);
            return 0;
        },
        &anzahl);
    return anzahl;
}

QImage bild(const QIcon& symbol) {
    return symbol.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(QtEinrichtung, MakingTheMainWindowReadsNoImageAndLooksForNoGlobalMenuBar) {
    ASSERT_TRUE(w_ist_anwendungsstil(QApplication::style())) << "the widget tests start as the program does";
    Form1_Numarel& f = hauptform();
    EXPECT_EQ(geladene_bildformate(), 0) << "an image format plugin was loaded to make the main window";
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));
    const auto leisten = f.qt_widget()->window()->findChildren<QMenuBar*>();
    ASSERT_EQ(leisten.size(), 1);
    EXPECT_FALSE(leisten.front()->isNativeMenuBar());
    EXPECT_TRUE(leisten.front()->isVisible());
}

TEST_F(QtEinrichtung, AnIconLeftForLaterIsTheStylesOwnOnceDrawn) {
    QStyle* stil = QApplication::style();
    auto* proxy = qobject_cast<QProxyStyle*>(stil);
    ASSERT_NE(proxy, nullptr);
    std::unique_ptr<QStyle> eigener(QStyleFactory::create(proxy->baseStyle()->name()));
    ASSERT_TRUE(eigener);
    for (QStyle::StandardPixmap art :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_MessageBoxWarning,
          QStyle::SP_DialogOkButton, QStyle::SP_ArrowUp}) {
        const QIcon spaet = stil->standardIcon(art);
        const QIcon sofort = eigener->standardIcon(art);
        EXPECT_EQ(spaet.isNull(), sofort.isNull()) << art;
        EXPECT_EQ(spaet.availableSizes(), sofort.availableSizes()) << art;
        EXPECT_EQ(spaet.actualSize(QSize(32, 32)), sofort.actualSize(QSize(32, 32))) << art;
        EXPECT_EQ(bild(spaet), bild(sofort)) << art;
        // A copy of the icon draws the same.
        const QIcon kopie = spaet;
        EXPECT_EQ(bild(kopie), bild(sofort)) << art;
    }
}

// The widget drawn onto the window's colour, at `massstab`.
QImage gemalt(QWidget* widget, qreal massstab = 1) {
    QImage bild(widget->size() * massstab, QImage::Format_ARGB32_Premultiplied);
    bild.fill(QColor(255, 255, 204));
    QPainter maler(&bild);
    maler.scale(massstab, massstab);
    widget->render(&maler, QPoint(), QRegion(), QWidget::DrawChildren);
    maler.end();
    return bild;
}

// The largest difference of one colour channel between two pictures of one size, 256 for sizes
// that differ.
int groesster_unterschied(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return 256;
    int groesster = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            groesster = std::max({groesster, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                  std::abs(qBlue(p) - qBlue(q))});
        }
    return groesster;
}

// The application style keeps the frames of line edits and group boxes once drawn. Each state,
// colour, size and title still draws what the desktop style draws (kept drawings blend once more,
// so an antialiased corner may differ by one level), and a scaled painter, which a kept pixmap
// would blur, gets the style's own drawing.
TEST_F(QtEinrichtung, KeptFramesDrawWhatTheStyleDraws) {
    auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(proxy, nullptr);
    std::unique_ptr<QStyle> eigener(QStyleFactory::create(proxy->baseStyle()->name()));
    QWidget fenster;
    fenster.resize(400, 300);
    auto* feld = new QLineEdit(&fenster);
    auto* gruppe = new QGroupBox(&fenster);
    auto* feld_zwilling = new QLineEdit(&fenster);
    auto* gruppe_zwilling = new QGroupBox(&fenster);
    feld_zwilling->setStyle(eigener.get());
    gruppe_zwilling->setStyle(eigener.get());
    struct Fall {
        const char* was;
        QSize feldgroesse, gruppengroesse;
        QColor grund;
        bool nur_lesen;
        const char* titel;
    };
    const Fall faelle[] = {
        {"plain", {105, 23}, {200, 120}, Qt::white, false, ""},
        {"again, now kept", {105, 23}, {200, 120}, Qt::white, false, ""},
        {"other size", {140, 23}, {250, 160}, Qt::white, false, ""},
        {"grey", {105, 23}, {200, 120}, QColor(192, 192, 192), false, ""},
        {"grey, read-only, titled", {105, 23}, {200, 120}, QColor(192, 192, 192), true, "Formel"},
        {"back to white", {105, 23}, {200, 120}, Qt::white, false, "Formel"},
    };
    for (const Fall& fall : faelle) {
        for (QLineEdit* f : {feld, feld_zwilling}) {
            f->resize(fall.feldgroesse);
            QPalette farben = f->palette();
            farben.setColor(QPalette::Base, fall.grund);
            f->setPalette(farben);
            f->setReadOnly(fall.nur_lesen);
            f->setText("12,5");
        }
        for (QGroupBox* g : {gruppe, gruppe_zwilling}) {
            g->resize(fall.gruppengroesse);
            g->setTitle(fall.titel);
        }
        EXPECT_LE(groesster_unterschied(gemalt(feld), gemalt(feld_zwilling)), 1) << fall.was;
        EXPECT_LE(groesster_unterschied(gemalt(gruppe), gemalt(gruppe_zwilling)), 1) << fall.was;
        EXPECT_EQ(gemalt(feld, 2.5), gemalt(feld_zwilling, 2.5)) << fall.was;
        EXPECT_EQ(gemalt(gruppe, 1.5), gemalt(gruppe_zwilling, 1.5)) << fall.was;
    }
}

// What the offscreen window shows: its backing store's image.
QImage& gezeigt(QWidget& fenster) {
    auto* bild = dynamic_cast<QImage*>(fenster.backingStore()->paintDevice());
    EXPECT_NE(bild, nullptr);
    static QImage leer;
    return bild ? *bild : leer;
}

// The window's picture wiped, then the whole window painted again as Qt paints it.
void neu_gemalt(QWidget& fenster) {
    gezeigt(fenster).fill(Qt::magenta);
    fenster.update();
    for (QWidget* kind : fenster.findChildren<QWidget*>()) kind->update();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Where two pictures of one size differ: the count of pixels and the first of them.
std::string unterschiede(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return "sizes differ";
    int anzahl = 0;
    QPoint erste;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && anzahl++ == 0)
                erste = QPoint(x, y);
    if (anzahl == 0)
        return "";
    return std::to_string(anzahl) + " pixels, the first at " + std::to_string(erste.x()) + "," +
           std::to_string(erste.y()) + ": " + QColor(a.pixel(erste)).name().toStdString() + " against " +
           QColor(b.pixel(erste)).name().toStdString();
}

// A box on the window's colour and on group boxes, laid out as the dialog templates lay them out
// (the group box a sibling below the boxes), paints what lies behind its corners itself once it
// has been painted, and Qt no longer paints behind it: after the window's picture is wiped and
// the window repainted, every pixel is as Qt first composed it, the corners included. A box that
// another widget overlaps, and one whose surroundings change so, leaves its background to Qt.
TEST_F(QtEinrichtung, ABoxPaintsWhatLiesBehindItsCornersAsQtWould) {
    QWidget fenster;
    fenster.resize(420, 260);
    QPalette farben = fenster.palette();
    farben.setColor(QPalette::Window, QColor(255, 255, 204));
    fenster.setPalette(farben);
    fenster.setAutoFillBackground(true);
    auto* client = new QFrame(&fenster);
    client->setGeometry(0, 0, 420, 260);
    auto* gruppe = new QGroupBox(client);
    gruppe->setGeometry(10, 10, 250, 200);
    struct Box {
        const char* was;
        QRect wo;
        bool deckend;
    };
    const Box boxen[] = {
        {"inside the group box", {40, 40, 105, 23}, true},
        {"across the group box's edge", {5, 100, 105, 23}, true},
        {"on the window alone", {290, 40, 105, 23}, true},
        {"under a label", {290, 120, 105, 23}, false},
    };
    std::vector<QLineEdit*> felder;
    for (const Box& box : boxen) {
        auto* feld = new QLineEdit(QString::fromUtf8(box.was).left(6), client);
        feld->setGeometry(box.wo);
        felder.push_back(feld);
    }
    auto* label = new QLabel(QStringLiteral("Label"), client);
    label->setGeometry(380, 110, 30, 20);
    fenster.show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const QImage wie_qt = gezeigt(fenster).copy();
    for (std::size_t i = 0; i < felder.size(); ++i)
        EXPECT_EQ(felder[i]->testAttribute(Qt::WA_OpaquePaintEvent), boxen[i].deckend) << boxen[i].was;

    neu_gemalt(fenster);
    EXPECT_EQ(unterschiede(gezeigt(fenster), wie_qt), "");

    // The group box moves under the box across its edge: that box paints its corners anew, and
    // the window shows what a fresh picture of it shows.
    gruppe->move(20, 10);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_EQ(
        unterschiede(gezeigt(fenster), fenster.grab().toImage().convertToFormat(gezeigt(fenster).format())),
        "");
    gruppe->move(10, 10);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_EQ(unterschiede(gezeigt(fenster), wie_qt), "");

    // The label now overlaps a box that was opaque: from its next paint on Qt paints behind it.
    label->setGeometry(380, 35, 30, 20);
    felder[2]->update();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_FALSE(felder[2]->testAttribute(Qt::WA_OpaquePaintEvent));
    const QImage mit_label = gezeigt(fenster).copy();
    neu_gemalt(fenster);
    EXPECT_EQ(unterschiede(gezeigt(fenster), mit_label), "");
}

TEST_F(QtEinrichtung, SettingUpTwiceKeepsTheOneStyle) {
    QStyle* vorher = QApplication::style();
    w_richte_qt_ein();
    EXPECT_EQ(QApplication::style(), vorher);
}

}  // namespace
