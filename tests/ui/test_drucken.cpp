// Printing a calculation: the page as the canvas receives it, for a printable area of
// 4800 x 6800 pixels (every position worked out by hand from the layout's percentages), and a
// real print to a PDF file, turned into a picture by pdftoppm.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include "app/drucken.h"
#include "formula_core/formularzugriff.h"
#include "piclib/dll_nm.h"
#include "platform/wcanvas.h"
#include "tests/ui/aufzeichnungs_canvas.h"
#include "tests/ui/fixture.h"
#include "tests/ui/schaerfe.h"

namespace {

using Zeilen = std::vector<std::string>;

class Drucken : public FensterTest {
  protected:
    void SetUp() override {
        FensterTest::SetUp();
        WPrintDialog::SetTestHook([this](const WPrintDialog& d, const WString& titel) {
            ++dialoge_;
            titel_ = titel.qt().toStdString();
            kopien_ = d.GetCopies();
            return abbrechen_ ? nullptr : std::make_unique<AufzeichnungsCanvas>(4800, 6800, aufzeichnung_);
        });
    }
    void TearDown() override {
        WPrintDialog::SetTestHook({});
        FensterTest::TearDown();
    }

    // A calculation on the main window's controls, as a formula leaves it.
    void fuelle(Form1_Numarel& f, int zeilen, int bildbreite) {
        f.label_formelname->SetText("Mechanik - Dynamik - Kraft");
        QImage bild(bildbreite, 97, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter maler(&bild);
        maler.fillRect(20, 30, 260, 8, Qt::black);  // something to see on the printed page
        maler.fillRect(140, 50, 20, 30, Qt::black);
        maler.end();
        f.pictb_1->SetBitmap(WBitmap(bild));
        f.zeilenzahl = zeilen;
        const char* const labels[] = {"Masse m in kg", "  Beschleunigung in m/s²",
                                      "Zeit t in s",   "Weg s in m",
                                      "  Winkel in °", "Länge l in m",
                                      "Höhe h in m"};
        const char* const werte[] = {"12,5", "9,81", "", "100", "30", "2,25", "1"};
        const char* const symbole[] = {"", "a", "", "", "a", "", ""};
        for (int j = 1; j <= 7; ++j) {
            label_von(f, j)->SetText(labels[j - 1]);
            box_von(f, j)->SetText(werte[j - 1]);
            overlay_von(f, j)->SetText(symbole[j - 1]);
        }
        f.label_ergebnis_2->SetText("  Kraft F in N");
        f.textb_ergebnis->SetText("122,62");
        f.label_symbol_ergebnis->SetText("");
    }

    // The calls before the rows and after them, the same for every page of 4800 x 6800.
    static Zeilen kopf(const std::string& bild) {
        Zeilen z = {"start Berechnung",
                    "page",
                    "font Verdana 170 400",
                    "text 1584,136 Numarel",
                    "font Verdana 68 400",
                    "text 960,544 Die berechenbare Formelsammlung für Schule, Studium und Beruf",
                    "pen 0,0,128 0",
                    "line 451,714 4608,714",
                    "frame 528,1088 3840x1360",
                    "text 528,952 Mechanik - Dynamik - Kraft"};
        if (!bild.empty())
            z.push_back(bild);
        z.push_back("font Verdana 81 700");
        z.push_back("text 720,2686 Parameter");
        z.push_back("font Verdana 68 400");
        return z;
    }
    static Zeilen fuss() {
        return {"line 528,4556 4368,4556",
                "font Verdana 81 700",
                "text 720,4726 Ergebnis",
                "font Verdana 68 400",
                "text 720,4964   Kraft F in N",
                "text 3120,4964 122,62",
                "line 528,5168 4368,5168",
                "line 528,5195 4368,5195",
                "font Verdana 81 700",
                "text 720,5399 eigene Notizen",
                "line 451,6446 4608,6446",
                "font Verdana 39 400",
                "text 2049,6665 Erstellt mit Numarel 1.0 - die berechenbare Formelsammlung",
                "end page",
                "end document",
                "clear"};
    }
    static Zeilen verbinde(Zeilen a, const Zeilen& b, const Zeilen& c) {
        a.insert(a.end(), b.begin(), b.end());
        a.insert(a.end(), c.begin(), c.end());
        return a;
    }

    // The calculation printed to a PDF file and that turned into a picture at `dpi`; a null image
    // (and a failure) when either step fails.
    QImage drucke_als_bild(Form1_Numarel& f, int dpi) {
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        EXPECT_FALSE(pdftoppm.isEmpty()) << "pdftoppm (poppler-utils) is needed";
        const QString pdf = pfad(QStringLiteral("berechnung.pdf"));
        WPrintDialog::SetTestHook(
            [&pdf](const WPrintDialog&, const WString&) { return WPrinterCanvas::PdfDatei(pdf); });
        klicke(f.cb_drucken);
        EXPECT_TRUE(QFile::exists(pdf));
        const QString png_stamm = pfad(QStringLiteral("berechnung"));
        QProcess prozess;
        prozess.start(pdftoppm, {"-png", "-r", QString::number(dpi), "-singlefile", pdf, png_stamm});
        EXPECT_TRUE(prozess.waitForFinished(60000));
        EXPECT_EQ(prozess.exitCode(), 0) << prozess.readAllStandardError().toStdString();
        return QImage(png_stamm + ".png");
    }

    std::vector<std::string> aufzeichnung_;
    bool abbrechen_ = false;
    int dialoge_ = 0;
    int kopien_ = 0;
    std::string titel_;
};

void vergleiche(const Zeilen& ist, const Zeilen& soll) {
    for (std::size_t i = 0; i < std::max(ist.size(), soll.size()); ++i)
        EXPECT_EQ(i < ist.size() ? ist[i] : "<none>", i < soll.size() ? soll[i] : "<none>") << "call " << i;
}

TEST_F(Drucken, SevenRowsFollowTheLayoutOfTheWorkedExample) {
    Form1_Numarel& f = hauptform();
    fuelle(f, 7, 301);
    klicke(f.cb_drucken);
    EXPECT_EQ(dialoge_, 1);
    EXPECT_EQ(titel_, "Berechnung drucken");
    EXPECT_EQ(kopien_, 1);
    const Zeilen zeilen = {
        "font Verdana 68 400",
        "text 720,2924 Masse m in kg",
        "text 3120,2924 12,5",
        "font Verdana 68 400",
        "text 720,3128   Beschleunigung in m/s²",
        "text 3120,3128 9,81",
        "font Symbol 81 400 symbol",
        "symbol 720,3097 120x190 a flags 2048",
        "font Verdana 68 400",
        "text 720,3332 Zeit t in s",
        "text 3120,3332 ",
        "font Verdana 68 400",
        "text 720,3536 Weg s in m",
        "text 3120,3536 100",
        "font Verdana 68 400",
        "text 720,3740   Winkel in °",
        "text 3120,3740 30",
        "font Symbol 81 400 symbol",
        "symbol 720,3709 120x190 a flags 2048",
        "font Verdana 68 400",
        "text 720,3944 Länge l in m",
        "text 3120,3944 2,25",
        "font Verdana 68 400",
        "text 720,4148 Höhe h in m",
        "text 3120,4148 1",
    };
    vergleiche(aufzeichnung_, verbinde(kopf("picture 1027,1360 2745x884 from 0,0 301x97"), zeilen, fuss()));
}

TEST_F(Drucken, NoRowsPrintTheHeadingAloneAndTheResultAllTheSame) {
    Form1_Numarel& f = hauptform();
    for (int zeilenzahl : {0, 8, -1}) {  // only 1 to 7 print rows
        aufzeichnung_.clear();
        fuelle(f, zeilenzahl, 301);
        klicke(f.cb_drucken);
        vergleiche(aufzeichnung_, verbinde(kopf("picture 1027,1360 2745x884 from 0,0 301x97"), {}, fuss()));
    }
}

TEST_F(Drucken, AWidePictureOverrunsThePageAndNoPictureLeavesTheFrameAlone) {
    Form1_Numarel& f = hauptform();
    fuelle(f, 0, 528);
    klicke(f.cb_drucken);
    vergleiche(aufzeichnung_, verbinde(kopf("picture -7,1360 4815x884 from 0,0 528x97"), {}, fuss()));

    aufzeichnung_.clear();
    f.pictb_1->SetBitmap(WBitmap());
    klicke(f.cb_drucken);
    vergleiche(aufzeichnung_, verbinde(kopf(""), {}, fuss()));
}

TEST_F(Drucken, ACancelledDialogPrintsNothing) {
    Form1_Numarel& f = hauptform();
    fuelle(f, 7, 301);
    abbrechen_ = true;
    klicke(f.cb_drucken);
    EXPECT_EQ(dialoge_, 1);
    EXPECT_TRUE(aufzeichnung_.empty());
}

TEST(Druckschrift, CharactersAreAsHighAsThePointSizeOnTheDisplay) {
    struct Fall {
        int punkte;
        double dpi;
        int hoehe;
    };
    // 170 pt at 96 DPI: 170 * 96 / 72 = 226.67; at 120 DPI a quarter more.
    for (const Fall& f :
         {Fall{170, 96, 227}, Fall{170, 120, 283}, Fall{68, 96, 91}, Fall{39, 96, 52}, Fall{0, 96, 0}})
        EXPECT_EQ(WFont::zeichenhoehe(f.punkte, f.dpi), f.hoehe) << f.punkte << " pt at " << f.dpi;
}

// A real print to a PDF file, then a picture of the page: the title at the top, the navy rule
// under the slogan, the frame around the formula picture, and white where the notes go.
TEST_F(Drucken, APdfPrintoutShowsThePage) {
    Form1_Numarel& f = hauptform();
    fuelle(f, 7, 301);
    const QImage seite = drucke_als_bild(f, 60);
    ASSERT_FALSE(seite.isNull());
    // Kept beside the test program, for a look at it.
    seite.save(QCoreApplication::applicationDirPath() + "/druckseite.png");

    const auto dunkel_in = [&seite](double x0, double y0, double x1, double y1) {
        int n = 0;
        for (int y = int(y0 * seite.height()); y < int(y1 * seite.height()); ++y)
            for (int x = int(x0 * seite.width()); x < int(x1 * seite.width()); ++x)
                if (qGray(seite.pixel(x, y)) < 160)
                    ++n;
        return n;
    };
    EXPECT_GT(dunkel_in(0.30, 0.015, 0.60, 0.06), 20) << "the title";
    EXPECT_GT(dunkel_in(0.20, 0.095, 0.90, 0.115), 20) << "the rule under the slogan";
    EXPECT_GT(dunkel_in(0.10, 0.155, 0.92, 0.165), 20) << "the frame's top edge";
    EXPECT_GT(dunkel_in(0.14, 0.42, 0.40, 0.63), 50) << "the parameter rows";
    EXPECT_EQ(dunkel_in(0.12, 0.82, 0.90, 0.93), 0) << "the notes band stays empty";
}

// A formula picture of a library printed: as sharp on the page, at 300 dpi, as its bitmap is on a screen
// of scale 1, since the printout draws it from its source at the printer's resolution.
TEST_F(Drucken, AFormulaPictureIsPrintedAsSharpAsItShowsAtScaleOne) {
    Form1_Numarel& f = hauptform();
    fuelle(f, 2, 100);
    dll_nm bibliothek;
    const WBitmap bild = bibliothek.setze_formel("m_183_1");
    ASSERT_FALSE(bild.IsEmpty());
    f.pictb_1->SetBitmap(bild);
    const QImage seite = drucke_als_bild(f, 300);
    ASSERT_FALSE(seite.isNull());
    // Inside the frame around the picture, which is all picture.
    const QImage im_rahmen = seite.copy(int(0.12 * seite.width()), int(0.17 * seite.height()),
                                        int(0.78 * seite.width()), int(0.18 * seite.height()));
    const double bei_eins = schaerfe(bild.qt());
    ASSERT_GT(bei_eins, 0.2);
    EXPECT_GE(schaerfe(im_rahmen), 0.7 * bei_eins);
}

// The pictures of a printout reach the PDF file as their pixels are, a library's picture drawn from its
// source and a bitmap of no library alike: none as a JPEG, whose ringing blurs the lines of a formula.
TEST_F(Drucken, APrintoutsPicturesAreStoredWithoutLoss) {
    Form1_Numarel& f = hauptform();
    dll_nm bibliothek;
    for (const bool aus_bibliothek : {true, false}) {
        SCOPED_TRACE(aus_bibliothek ? "a library's picture" : "a bitmap of no library");
        fuelle(f, 2, 301);
        if (aus_bibliothek)
            f.pictb_1->SetBitmap(bibliothek.setze_formel("m_183_1"));
        ASSERT_FALSE(drucke_als_bild(f, 30).isNull());
        QFile pdf(pfad(QStringLiteral("berechnung.pdf")));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        const QByteArray inhalt = pdf.readAll();
        EXPECT_TRUE(inhalt.contains("/Subtype /Image")) << "the picture is in the file";
        EXPECT_FALSE(inhalt.contains("/DCTDecode"));
    }
}

}  // namespace
