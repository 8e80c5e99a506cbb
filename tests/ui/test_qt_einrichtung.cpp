// What the layer asks of Qt for the whole application: the start reads no image that nothing shows,
// and the icons it leaves for later are the style's own once drawn.
#include <link.h>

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
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/wqt_einrichtung.h"
#include "tests/ui/bildvergleich.h"
#include "tests/ui/fixture.h"

namespace {

class QtEinrichtung : public FensterTest {};

using bildvergleich::gezeigt;
using bildvergleich::groesster_unterschied;
using bildvergleich::neu_gemalt;
using bildvergleich::unterschiede;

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

// The widget drawn onto its window's colour, on a device of pixel ratio `faktor`, or through a
// painter that scales by `massstab`.
QImage gemalt(QWidget* widget, qreal faktor = 1, qreal massstab = 1) {
    QImage bild(widget->size() * faktor * massstab, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(faktor);
    bild.fill(widget->window()->palette().color(QPalette::Window));
    QPainter maler(&bild);
    maler.scale(massstab, massstab);
    widget->render(&maler, QPoint(), QRegion(), QWidget::DrawChildren);
    maler.end();
    return bild;
}

// The application style keeps the frames of line edits and group boxes once drawn, at the
// device's pixel ratio too. Each state, colour, size and title still draws what the desktop style
// draws (kept drawings blend once more, so an antialiased pixel may differ by a level), and a
// painter that scales on its own, which a kept pixmap would blur, gets the style's own drawing.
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
        {"tall, with a long middle", {105, 90}, {300, 700}, Qt::white, false, "Formel"},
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
        for (const qreal faktor : {1.0, 1.5, 2.0}) {
            EXPECT_LE(groesster_unterschied(gemalt(feld, faktor), gemalt(feld_zwilling, faktor)), 1)
                << fall.was << " at " << faktor;
            EXPECT_LE(groesster_unterschied(gemalt(gruppe, faktor), gemalt(gruppe_zwilling, faktor)), 1)
                << fall.was << " at " << faktor;
        }
        EXPECT_EQ(gemalt(feld, 1, 2.5), gemalt(feld_zwilling, 1, 2.5)) << fall.was;
        EXPECT_EQ(gemalt(gruppe, 1, 1.5), gemalt(gruppe_zwilling, 1, 1.5)) << fall.was;
    }
}

// A line edit fills its see-through corners itself with the colour behind it and is opaque to
// Qt. Laid out as the dialog templates lay boxes out (a group box a sibling below them), on a
// container that fills its own colour, framed and not, with a translucent base, under a label:
// after the window's picture is wiped and the window repainted, every pixel is as first painted,
// so no corner is left to an old picture; and every pixel is within 3 levels of what Qt paints
// with the desktop style alone, which composes the corners from what lies behind.
TEST_F(QtEinrichtung, ALineEditFillsItsCornersAndNothingIsStale) {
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
    auto* gefuellt = new QWidget(client);
    gefuellt->setGeometry(280, 160, 130, 90);
    QPalette anders = gefuellt->palette();
    anders.setColor(QPalette::Window, QColor(40, 90, 160));
    gefuellt->setPalette(anders);
    gefuellt->setAutoFillBackground(true);
    struct Box {
        const char* was;
        QWidget* eltern;
        QRect wo;
        bool rahmen = true;
        bool durchscheinend = false;
    };
    const Box boxen[] = {
        {"inside the group box", client, {40, 40, 105, 23}},
        {"across the group box's edge", client, {5, 100, 105, 23}},
        {"on the window alone", client, {290, 40, 105, 23}},
        {"under a label", client, {290, 120, 105, 23}},
        {"without a frame", client, {40, 150, 105, 23}, false},
        {"with a translucent base", client, {290, 80, 105, 23}, true, true},
        {"on a container with its own colour", gefuellt, {10, 30, 105, 23}},
    };
    std::vector<QLineEdit*> felder;
    for (const Box& box : boxen) {
        auto* feld = new QLineEdit(QString::fromUtf8(box.was).left(6), box.eltern);
        feld->setGeometry(box.wo);
        feld->setFrame(box.rahmen);
        if (box.durchscheinend) {
            QPalette basis = feld->palette();
            basis.setColor(QPalette::Base, QColor(255, 0, 0, 90));
            feld->setPalette(basis);
        }
        felder.push_back(feld);
    }
    auto* label = new QLabel(QStringLiteral("Label"), client);
    label->setGeometry(380, 110, 30, 20);
    fenster.show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    for (std::size_t i = 0; i < felder.size(); ++i)
        EXPECT_TRUE(felder[i]->testAttribute(Qt::WA_OpaquePaintEvent)) << boxen[i].was;
    const QImage zuerst = gezeigt(fenster).copy();

    neu_gemalt(fenster);
    EXPECT_EQ(unterschiede(gezeigt(fenster), zuerst), "");

    // The desktop style alone, for the whole application; then the application style again.
    auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(proxy, nullptr);
    QApplication::setStyle(QStyleFactory::create(proxy->baseStyle()->name()));
    for (QLineEdit* feld : felder) EXPECT_FALSE(feld->testAttribute(Qt::WA_OpaquePaintEvent));
    neu_gemalt(fenster);
    // Where the group box's frame line passes under the antialiased edge of the box across it,
    // that box shows the colour behind it at a fractional scale, up to a tenth of the way to the
    // line's colour; the dialog templates place no box across a frame line.
    QImage allein = gezeigt(fenster).copy();
    allein.setDevicePixelRatio(1);
    const qreal faktor = fenster.devicePixelRatio();
    const QRect kante(felder[1]->geometry().topLeft() * faktor, felder[1]->size() * faktor);
    EXPECT_EQ(unterschiede(allein.copy(kante), zuerst.copy(kante), 12), "");
    QPainter uebertrage(&allein);
    uebertrage.setCompositionMode(QPainter::CompositionMode_Source);
    QImage box = zuerst.copy(kante);
    box.setDevicePixelRatio(1);
    uebertrage.drawImage(kante.topLeft(), box);
    uebertrage.end();
    EXPECT_EQ(unterschiede(allein, zuerst, 3), "");
    w_richte_qt_ein();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();

    // The group box moves under the box across its edge, a label over another box: the window
    // shows what a fresh picture of it shows.
    gruppe->move(20, 10);
    label->setGeometry(380, 35, 30, 20);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const QImage bewegt = gezeigt(fenster).copy();
    neu_gemalt(fenster);
    EXPECT_EQ(unterschiede(gezeigt(fenster), bewegt), "");
}

// A kept group box frame repainted in pieces (its title, a column taller than one call draws,
// bands across both side lines, two pieces side by side, the bottom corner) shows in each piece
// just what the whole frame showed.
TEST_F(QtEinrichtung, AGroupBoxRepaintedInPiecesShowsWhatItShowedWhole) {
    QWidget fenster;
    fenster.resize(340, 740);
    auto* gruppe = new QGroupBox(QStringLiteral("Formel"), &fenster);
    gruppe->setGeometry(20, 20, 300, 700);
    fenster.show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const QImage zuerst = gezeigt(fenster).copy();
    ASSERT_FALSE(zuerst.isNull());
    const qreal faktor = fenster.devicePixelRatio();
    QRegion stuecke;
    for (const QRect& r : {QRect(3, 3, 40, 10), QRect(100, 50, 30, 150), QRect(0, 300, 300, 5),
                           QRect(10, 400, 20, 20), QRect(200, 400, 20, 20), QRect(250, 690, 50, 10)})
        stuecke += r;
    // Only whole device pixels inside the pieces are wiped: those are certain to be painted again.
    QImage& bild = gezeigt(fenster);
    for (const QRect& r : stuecke.translated(gruppe->pos())) {
        const int links = static_cast<int>(std::ceil(r.left() * faktor));
        const int oben = static_cast<int>(std::ceil(r.top() * faktor));
        const int rechts = static_cast<int>(std::floor((r.right() + 1) * faktor));
        const int unten = static_cast<int>(std::floor((r.bottom() + 1) * faktor));
        for (int y = oben; y < unten; ++y)
            for (int x = links; x < rechts; ++x) bild.setPixel(x, y, qRgb(255, 0, 255));
    }
    gruppe->update(stuecke);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_EQ(unterschiede(gezeigt(fenster), zuerst), "") << "at " << faktor;
}

TEST_F(QtEinrichtung, SettingUpTwiceKeepsTheOneStyle) {
    QStyle* vorher = QApplication::style();
    w_richte_qt_ein();
    EXPECT_EQ(QApplication::style(), vorher);
}

}  // namespace
