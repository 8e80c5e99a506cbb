// Saves a picture of one X window (given by its id) as PNG, for the screenshot test.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bildschirmfoto WINDOW-ID FILE.png\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    bool ok = false;
    const WId fenster = QString::fromLatin1(argv[1]).toULongLong(&ok, 0);
    if (!ok || !app.primaryScreen())
        return 2;
    const QPixmap bild = app.primaryScreen()->grabWindow(fenster);
    if (bild.isNull() || !bild.save(QString::fromLocal8Bit(argv[2]), "PNG"))
        return 1;
    std::printf("%s: %dx%d\n", argv[2], bild.width(), bild.height());
    return 0;
}
