// Owns the X clipboard and the primary selection with one text, as another program that copied
// does, until it is ended. Prints "bereit" once both are its own. Usage: zwischenablage TEXT
#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zwischenablage TEXT\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QClipboard* ablage = QGuiApplication::clipboard();
    const QString text = QString::fromLocal8Bit(argv[1]);
    ablage->setText(text, QClipboard::Clipboard);
    ablage->setText(text, QClipboard::Selection);
    if (!ablage->ownsClipboard() || !ablage->ownsSelection())
        return 1;
    QTimer::singleShot(0, [] {
        std::printf("bereit\n");
        std::fflush(stdout);
    });
    return app.exec();
}
