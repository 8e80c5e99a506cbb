// What the layer asks of Qt for the whole application: the start reads no image that nothing shows,
// and the icons it leaves for later are the style's own once drawn.
#include <link.h>

#include <QImage>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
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

TEST_F(QtEinrichtung, SettingUpTwiceKeepsTheOneStyle) {
    QStyle* vorher = QApplication::style();
    w_richte_qt_ein();
    EXPECT_EQ(QApplication::style(), vorher);
}

}  // namespace
