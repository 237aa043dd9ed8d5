// A window that answers the keys of a PDF reader, and says on standard output what it was made to do.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QShortcut>

#include <cstdio>

int main(int argc, char** argv) {
    // The test may take the display away before this program has ended in good order.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const QApplication application(argc, argv);
    QWidget reader;
    reader.setWindowTitle("informe.pdf - Adobe Reader");
    QDialog dialog(&reader);
    dialog.setWindowTitle("Print");

    QObject::connect(new QPushButton("OK", &dialog), &QPushButton::clicked, [&] {
        std::puts("printed");
        dialog.accept();
    });
    new QShortcut(QKeySequence("Ctrl+P"), &reader, [&] { dialog.show(); });
    new QShortcut(QKeySequence("Ctrl+Q"), &reader, [] {
        std::puts("quit");
        QApplication::quit();
    });
    reader.show();
    return QApplication::exec();
}
