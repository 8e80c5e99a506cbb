/*
 * Turns a QTextDocument into Rich Text bytes and such bytes back into a document. The writer,
 * schreibe, walks the document twice: first to gather the fonts and colours for the tables at the
 * head, then to write the text that refers to them by number. The reader, lies, hands the bytes to
 * a Leser, which keeps a stack of Zustand entries for the open groups. Text passes through two
 * stages there: raw bytes gather in bytes_ until they can be decoded, and decoded characters
 * gather in puffer_ until the format changes. Both must be emptied, bytes_ first, before a change
 * that would affect them.
 */
#include "platform/wrtf.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <climits>
#include <memory>

#include "platform/kern/cp1252.h"
#include "platform/kern/textkodierung.h"

namespace wrtf {

// ---------------------------------------------------------------------------------------------
// Writer

namespace {

QString familie(const QTextCharFormat& format) {
    const QStringList familien = format.fontFamilies().toStringList();
    return familien.isEmpty() ? QString() : familien.first();
}

// The space after \tab and \line ends the control word, so that a letter behind it is not read as
// part of the word; the reader swallows that one space.
void schreibe_zeichen(QByteArray& aus, QChar z) {
    const char16_t c = z.unicode();
    if (c == u'\\' || c == u'{' || c == u'}') {
        aus += '\\';
        aus += static_cast<char>(c);
    } else if (c == u'\t') {
        aus += "\\tab ";
    } else if (c == QChar::LineSeparator || c == u'\n') {
        aus += "\\line ";
    } else if (c >= 0x20 && c < 0x80) {
        aus += static_cast<char>(c);
    } else if (auto byte = cp1252::byte_von(c); byte && c >= 0x80) {
        // The euro sign, byte 0x80 in Windows-1252, becomes \'80. The test for 0x80 keeps control
        // characters out of this branch, so that the next one drops them.
        aus += "\\'" + QByteArray::number(*byte, 16).rightJustified(2, '0');
    } else if (c < 0x20) {
        // Other control characters have no place in a notes text.
    } else {
        aus += "\\u" + QByteArray::number(static_cast<short>(c)) + "?";
    }
}

}  // namespace

QByteArray schreibe(const QTextDocument& dokument) {
    // Entry 0 is the default font, which \deff0 and text without a family of its own refer to; an
    // entry's index in this list is its \f number.
    const QString grundschrift = dokument.defaultFont().family();
    QStringList schriften{grundschrift};
    QList<QColor> farben;
    // The tables stand before the text in the file, so this pass must see each fragment that the
    // second one writes; indexOf below then finds its font and colour.
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const QString f = familie(format);
            if (!f.isEmpty() && !schriften.contains(f))
                schriften += f;
            if (format.hasProperty(QTextFormat::ForegroundBrush)) {
                const QColor farbe = format.foreground().color();
                if (!farben.contains(farbe))
                    farben += farbe;
            }
        }
    }

    QByteArray aus = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (int i = 0; i < schriften.size(); ++i) {
        aus += "{\\f" + QByteArray::number(i) + "\\fnil ";
        for (QChar z : schriften[i]) schreibe_zeichen(aus, z);
        aus += ";}";
    }
    aus += "}";
    if (!farben.isEmpty()) {
        // The empty first entry is colour 0, the automatic colour. The document's own colours
        // therefore start at 1, which is why \cf gets indexOf + 1.
        aus += "{\\colortbl ;";
        for (const QColor& c : farben)
            aus += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) +
                   "\\blue" + QByteArray::number(c.blue()) + ";";
        aus += "}";
    }
    aus += "\r\n\\uc1\\pard\\plain\\f0\\fs20 ";

    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        // \pard resets the paragraph to left alignment, so a left-aligned one needs no further
        // word and does not inherit from the one before.
        aus += "\\pard";
        const Qt::Alignment ausrichtung = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (ausrichtung & Qt::AlignHCenter)
            aus += "\\qc";
        else if (ausrichtung & Qt::AlignRight)
            aus += "\\qr";
        else if (ausrichtung & Qt::AlignJustify)
            aus += "\\qj";
        aus += " ";
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment stueck = it.fragment();
            const QTextCharFormat format = stueck.charFormat();
            // Each fragment is a group of its own that starts from \plain, so that no bold or
            // colour runs on into the next.
            QByteArray steuer = "{\\plain";
            const QString f = familie(format);
            steuer += "\\f" + QByteArray::number(f.isEmpty() ? 0 : schriften.indexOf(f));
            const qreal punkte = format.fontPointSize();
            // \fs counts half points: 10.5 points become \fs21. A format without a point size gets
            // 20, that is 10 points.
            steuer += "\\fs" + QByteArray::number(punkte > 0 ? qRound(punkte * 2) : 20);
            if (format.fontWeight() >= QFont::DemiBold)
                steuer += "\\b";
            if (format.fontItalic())
                steuer += "\\i";
            if (format.fontUnderline())
                steuer += "\\ul";
            if (format.fontStrikeOut())
                steuer += "\\strike";
            if (format.hasProperty(QTextFormat::ForegroundBrush))
                steuer += "\\cf" + QByteArray::number(farben.indexOf(format.foreground().color()) + 1);
            aus += steuer + " ";
            for (QChar z : stueck.text()) schreibe_zeichen(aus, z);
            aus += "}";
        }
        // \par stands between paragraphs, not after the last: the reader opens a new block at each
        // one, so a final \par would add an empty paragraph with each save and load.
        if (block.next().isValid())
            aus += "\\par\r\n";
    }
    aus += "}\r\n";
    return aus;
}

// ---------------------------------------------------------------------------------------------
// Reader

namespace {

constexpr int max_tiefe = 64;  // deeper groups are read as if they were flat

struct Zustand {
    QTextCharFormat zeichen;
    Qt::Alignment ausrichtung = Qt::AlignLeft;
    int uc = 1;                  // characters that stand in for a \u character
    bool ueberspringen = false;  // inside a destination we do not show
    enum Ziel { text, schrifttabelle, farbtabelle } ziel = text;
};

// Reads one byte array once, from front to back. It holds only a reference to the bytes, so they
// must outlive it.
class Leser {
  public:
    Leser(const QByteArray& daten, QTextDocument& dokument) : d_(daten), cursor_(&dokument) {}

    void lies() {
        // This base state is never popped, so z() has something to return even when the file has
        // more closing braces than opening ones.
        stapel_.push_back(Zustand{});
        while (pos_ < d_.size()) {
            const char c = d_[pos_];
            if (c == '{') {
                ++pos_;
                gruppe_auf();
            } else if (c == '}') {
                ++pos_;
                gruppe_zu();
            } else if (c == '\\') {
                ++pos_;
                steuerung();
            } else if (c == '\r' || c == '\n') {
                ++pos_;
            } else {
                ++pos_;
                byte(static_cast<unsigned char>(c));
            }
        }
        // A file cut off in the middle still shows its text. The bytes go first, since decoding
        // them fills puffer_.
        schreibe_bytes();
        schreibe_puffer();
    }

  private:
    Zustand& z() { return stapel_.back(); }

    void gruppe_auf() {
        // Decoded characters go where the current state sends them, so the bytes must be decoded
        // before the state changes.
        schreibe_bytes();
        if (static_cast<int>(stapel_.size()) >= max_tiefe) {
            ++flache_gruppen_;
            return;
        }
        schreibe_puffer();
        // A copy: the group starts with its parent's format, and stays skipped or inside a table
        // when its parent is.
        Zustand neu = z();
        stapel_.push_back(neu);
        gruppe_beginnt_ = true;
    }

    void gruppe_zu() {
        schreibe_bytes();
        // Flat groups are the innermost ones, so their closing braces come first; they have no
        // state to pop.
        if (flache_gruppen_ > 0) {
            --flache_gruppen_;
            return;
        }
        // In a{\b b}c the b must reach the document before the pop, or c would join it in puffer_
        // and turn bold.
        schreibe_puffer();
        // A font entry without a closing semicolon ends with its group. After a semicolon the name
        // is empty, so nothing is entered twice.
        if (z().ziel == Zustand::schrifttabelle && !schriftname_.isEmpty())
            schrift_eintragen();
        if (stapel_.size() > 1)
            stapel_.pop_back();
    }

    // A control word or control symbol; pos_ stands behind the backslash.
    void steuerung() {
        if (pos_ >= d_.size())
            return;
        const char c = d_[pos_];
        // No flush here: the bytes of one multi-byte character may come as several such escapes in
        // a row.
        if (c == '\'') {
            ++pos_;
            gruppe_beginnt_ = false;
            byte(hexbyte());
            return;
        }
        // The word may change the code page or the format, so the text before it is decoded first.
        schreibe_bytes();
        const bool war_gruppenanfang = gruppe_beginnt_;
        gruppe_beginnt_ = false;
        if (!isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            switch (c) {
                case '\\':
                case '{':
                case '}':
                    zeichen(QChar(c));
                    break;
                case '~':
                    zeichen(QChar(0xA0));
                    break;
                case '_':
                    zeichen(QChar(0x2011));
                    break;
                case '-':
                    break;
                case '*':
                    // \* at the start of a group marks a destination that a reader may ignore;
                    // this one skips the whole group.
                    if (war_gruppenanfang)
                        z().ueberspringen = true;
                    break;
                case '\r':
                case '\n':
                    absatz();
                    break;
                default:
                    break;
            }
            return;
        }
        QByteArray wort;
        while (pos_ < d_.size() && isalpha(static_cast<unsigned char>(d_[pos_])) && wort.size() < 32)
            wort += d_[pos_++];
        while (pos_ < d_.size() && isalpha(static_cast<unsigned char>(d_[pos_]))) ++pos_;
        bool hat_zahl = false;
        long long zahl = 0;
        bool negativ = false;
        if (pos_ < d_.size() && d_[pos_] == '-') {
            negativ = true;
            ++pos_;
        }
        while (pos_ < d_.size() && isdigit(static_cast<unsigned char>(d_[pos_]))) {
            hat_zahl = true;
            // Digits stop counting once the value reaches INT_MAX, so zahl cannot overflow; the
            // clamp below brings it back into the range of int.
            if (zahl < INT_MAX)
                zahl = zahl * 10 + (d_[pos_] - '0');
            ++pos_;
        }
        if (pos_ < d_.size() && d_[pos_] == ' ')
            ++pos_;
        const int n = static_cast<int>(std::clamp<long long>(negativ ? -zahl : zahl, INT_MIN, INT_MAX));
        wort_ausfuehren(wort, hat_zahl, n);
    }

    // Takes up to two hex digits: e4 gives 14 * 16 + 4 = 228. It stops in front of any other
    // character, and gives 0 when there is no digit.
    unsigned char hexbyte() {
        int wert = 0;
        for (int i = 0; i < 2 && pos_ < d_.size(); ++i) {
            const char h = d_[pos_];
            if (!isxdigit(static_cast<unsigned char>(h)))
                break;
            wert = wert * 16 + (isdigit(static_cast<unsigned char>(h)) ? h - '0' : (tolower(h) - 'a' + 10));
            ++pos_;
        }
        return static_cast<unsigned char>(wert);
    }

    // Text bytes wait until the run ends: a character of a multi-byte code page has several.
    void byte(unsigned char b) {
        if (!z().ueberspringen)
            bytes_ += static_cast<char>(b);
    }

    void schreibe_bytes() {
        if (bytes_.isEmpty())
            return;
        const QString text = codeseite_->dekodiere(bytes_);
        bytes_.clear();
        for (QChar c : text) zeichen(c);
    }

    void wort_ausfuehren(const QByteArray& w, bool hat_zahl, int n) {
        Zustand& s = z();
        const bool an = !hat_zahl || n != 0;
        // This must work inside a skipped group too, such as a picture: braces among the binary
        // bytes would otherwise count as groups.
        if (w == "bin") {
            // Binary data: skip it, however large it claims to be.
            if (hat_zahl && n > 0)
                pos_ = std::min<qsizetype>(d_.size(), pos_ + n);
        } else if (w == "ansicpg" && hat_zahl) {
            if (!s.ueberspringen)
                codeseite_ = std::make_unique<Codeseite>(n);
        } else if (w == "fonttbl") {
            s.ziel = Zustand::schrifttabelle;
        } else if (w == "colortbl") {
            s.ziel = Zustand::farbtabelle;
            farbe_ = QColor(0, 0, 0);
            farbe_gesetzt_ = false;
        } else if (w == "stylesheet" || w == "info" || w == "pict" || w == "header" || w == "footer" ||
                   w == "footnote" || w == "object" || w == "field" || w == "themedata" || w == "xmlnstbl" ||
                   w == "listtable" || w == "listoverridetable" || w == "generator" || w == "latentstyles") {
            s.ueberspringen = true;
        } else if (s.ziel == Zustand::farbtabelle) {
            if (w == "red")
                farbe_.setRed(std::clamp(n, 0, 255)), farbe_gesetzt_ = true;
            if (w == "green")
                farbe_.setGreen(std::clamp(n, 0, 255)), farbe_gesetzt_ = true;
            if (w == "blue")
                farbe_.setBlue(std::clamp(n, 0, 255)), farbe_gesetzt_ = true;
        } else if (s.ziel == Zustand::schrifttabelle) {
            if (w == "f")
                schriftnummer_ = n;
        } else if (w == "par") {
            absatz();
        } else if (w == "cell" || w == "nestcell") {
            zelle_zu_ = true;
        } else if (w == "row" || w == "nestrow") {
            absatz();
        } else if (w == "line") {
            zeichen(QChar::LineSeparator);
        } else if (w == "tab") {
            zeichen(QChar(u'\t'));
        } else if (w == "u" && hat_zahl) {
            // Undoes the sign: -10179 + 65536 = 55357, which is 0xD83D again.
            const int code = n < 0 ? n + 65536 : n;
            zeichen(QChar(static_cast<char16_t>(std::clamp(code, 0, 0xFFFF))));
            ueberspringe_ersatz(s.uc);
        } else if (w == "uc" && hat_zahl) {
            s.uc = std::clamp(n, 0, 16);
        } else if (w == "b") {
            // puffer_format_ is taken when puffer_ gets its first character, so waiting text must
            // go out before s.zeichen changes. The same holds for the other character format words
            // below.
            schreibe_puffer();
            s.zeichen.setFontWeight(an ? QFont::Bold : QFont::Normal);
        } else if (w == "i") {
            schreibe_puffer();
            s.zeichen.setFontItalic(an);
        } else if (w == "ul") {
            schreibe_puffer();
            s.zeichen.setFontUnderline(an);
        } else if (w == "ulnone") {
            schreibe_puffer();
            s.zeichen.setFontUnderline(false);
        } else if (w == "strike") {
            schreibe_puffer();
            s.zeichen.setFontStrikeOut(an);
        } else if (w == "plain") {
            schreibe_puffer();
            s.zeichen = QTextCharFormat();
        } else if (w == "fs" && hat_zahl) {
            schreibe_puffer();
            // \fs21 gives 10.5 points. Zero, a negative size or one beyond 3276 half points leaves
            // the size as it was.
            if (n > 0 && n <= 3276)
                s.zeichen.setFontPointSize(n / 2.0);
        } else if (w == "f" && hat_zahl) {
            schreibe_puffer();
            // An unknown number keeps the current font; of two entries with the same number the
            // first counts.
            const auto it = std::find_if(schriften_.begin(), schriften_.end(),
                                         [n](const auto& e) { return e.first == n; });
            if (it != schriften_.end())
                s.zeichen.setFontFamilies({it->second});
        } else if (w == "cf" && hat_zahl) {
            schreibe_puffer();
            // An empty table entry, usually colour 0, is stored as an invalid QColor and so
            // removes the colour, as a number outside the table does.
            if (n >= 0 && n < farben_.size() && farben_[n].isValid())
                s.zeichen.setForeground(farben_[n]);
            else
                s.zeichen.clearForeground();
        } else if (w == "pard") {
            // Alignment needs no flush: a paragraph takes the value that holds at its \par.
            s.ausrichtung = Qt::AlignLeft;
        } else if (w == "ql") {
            s.ausrichtung = Qt::AlignLeft;
        } else if (w == "qc") {
            s.ausrichtung = Qt::AlignHCenter;
        } else if (w == "qr") {
            s.ausrichtung = Qt::AlignRight;
        } else if (w == "qj") {
            s.ausrichtung = Qt::AlignJustify;
        }
    }

    // The characters after \uN that readers without Unicode would show instead.
    void ueberspringe_ersatz(int anzahl) {
        for (int i = 0; i < anzahl && pos_ < d_.size(); ++i) {
            const char c = d_[pos_];
            if (c == '{' || c == '}')
                return;
            if (c == '\\') {
                if (pos_ + 1 < d_.size() && d_[pos_ + 1] == '\'') {
                    pos_ = std::min<qsizetype>(d_.size(), pos_ + 4);
                    continue;
                }
                return;
            }
            ++pos_;
        }
    }

    void zeichen(QChar c) {
        Zustand& s = z();
        if (s.ueberspringen)
            return;
        // Control characters other than the tab have no place in a notes text (the writer
        // drops them too).
        if (c.unicode() < 0x20 && c != u'\t')
            return;
        if (s.ziel == Zustand::schrifttabelle) {
            if (c == u';')
                schrift_eintragen();
            else if (schriftname_.size() < 256)
                schriftname_ += c;
            return;
        }
        if (s.ziel == Zustand::farbtabelle) {
            if (c == u';') {
                // An entry without red, green or blue keeps its place as an invalid QColor, so
                // that the indexes of later colours stay right.
                farben_ += farbe_gesetzt_ ? farbe_ : QColor();
                farbe_ = QColor(0, 0, 0);
                farbe_gesetzt_ = false;
            }
            return;
        }
        if (zelle_zu_) {
            // Cells of a table row stand side by side, a tab between two.
            zelle_zu_ = false;
            // The flag is cleared before this recursive call, which would otherwise never end.
            // a\cell b\cell\row gives a, tab, b: \row clears the flag, so the last cell leaves no
            // tab.
            zeichen(QChar(u'\t'));
        }
        if (puffer_.isEmpty())
            puffer_format_ = s.zeichen, puffer_ausrichtung_ = s.ausrichtung;
        puffer_ += c;
    }

    void schrift_eintragen() {
        schriften_.push_back({schriftnummer_, schriftname_.trimmed()});
        schriftname_.clear();
    }

    void absatz() {
        if (z().ueberspringen || z().ziel != Zustand::text)
            return;
        zelle_zu_ = false;
        schreibe_puffer();
        block_format(z().ausrichtung);
        cursor_.insertBlock();
        block_format(z().ausrichtung);
    }

    void block_format(Qt::Alignment ausrichtung) {
        QTextBlockFormat f = cursor_.blockFormat();
        f.setAlignment(ausrichtung);
        cursor_.setBlockFormat(f);
    }

    void schreibe_puffer() {
        if (puffer_.isEmpty())
            return;
        // A last paragraph that no \par ends gets its alignment here.
        block_format(puffer_ausrichtung_);
        cursor_.insertText(puffer_, puffer_format_);
        puffer_.clear();
    }

    const QByteArray& d_;
    qsizetype pos_ = 0;
    QTextCursor cursor_;
    std::vector<Zustand> stapel_;
    int flache_gruppen_ = 0;
    bool gruppe_beginnt_ = false;
    std::unique_ptr<Codeseite> codeseite_ = std::make_unique<Codeseite>();
    QByteArray bytes_;
    bool zelle_zu_ = false;  // a table cell ended; a tab goes before the next character of the row
    QString puffer_;
    QTextCharFormat puffer_format_;
    Qt::Alignment puffer_ausrichtung_ = Qt::AlignLeft;
    // Number and name as the file gives them, unlike farben_, where the index is the number.
    std::vector<std::pair<int, QString>> schriften_;
    int schriftnummer_ = 0;
    QString schriftname_;
    QList<QColor> farben_;
    QColor farbe_;
    bool farbe_gesetzt_ = false;
};

}  // namespace

void lies(const QByteArray& daten, QTextDocument& dokument) {
    dokument.clear();
    if (!daten.startsWith("{\\rtf")) {
        // Not Rich Text: keep what the user wrote, as plain text of either usual kind.
        QString text = dekodiere_textdatei(daten);
        // The pairs go first: a lone CR replaced before them would make two line breaks of one.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        text.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t' && c != u'\n'; });
        dokument.setPlainText(text);
        return;
    }
    Leser(daten, dokument).lies();
}

}  // namespace wrtf
