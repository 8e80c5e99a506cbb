// The yardstick of bench_start: a bare Qt window of the main window's size and caption, started
// as a process of its own, so that it pays the same loading and platform cost as the program.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Numarel"));
    fenster.resize(1024, 768);
    fenster.show();
    return app.exec();
}
