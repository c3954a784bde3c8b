// The yardstick: the least a Qt 6 Widgets program does to show a window with one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Minimální okno"));
    label.setWindowTitle(QStringLiteral("Minimal Qt"));
    label.resize(497, 399);
    label.show();
    return app.exec();
}
