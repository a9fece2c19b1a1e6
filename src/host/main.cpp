// The desktop program. For now it only prepares debug printing and shows an
// empty window; unpacking and starting the Python program come with the host.
#include <QGuiApplication>
#include <QQuickWindow>

#include "ui/foundation/debug.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ui::configureDebugPrint(QCoreApplication::arguments());
    ui::debugPrint(QStringLiteral("Kivo starting"));
    QQuickWindow window;
    window.setTitle(QStringLiteral("Kivo"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
