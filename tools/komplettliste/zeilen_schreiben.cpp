/*
 * Flattens the nested subjects, titles and options into plain text lines, so that a reader needs
 * none of the list's own types.
 */
#include "tools/komplettliste/zeilen_schreiben.h"

QByteArray schreibe_zeilen(const std::vector<FachEintrag>& faecher) {
    QByteArray text = "# title\toption\tpicture key\trow label ...\n";
    for (const FachEintrag& fach : faecher)
        for (const TitelEintrag& titel : fach.titel)
            for (const OptionEintrag& option : titel.optionen) {
                // An empty picture key still keeps its column, so labels start at the fourth.
                text += titel.titel.toUtf8() + '\t' + QByteArray::number(option.nummer) + '\t' +
                        option.schluessel.toUtf8();
                for (const ZeileEintrag& zeile : option.zeilen)
                    if (zeile.rolle != ZeileEintrag::art::hinweis)
                        text += '\t' + zeile.label.toUtf8();
                text += '\n';
            }
    return text;
}
