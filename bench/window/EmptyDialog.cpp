// The yardstick for the editor's window: an empty Qt dialog, run as a program runs its one
// modal dialog. With --text it shows one line of text, which is what drawing any text at all
// costs (the font configuration and one font file).
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <cstring>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) new QLabel(QStringLiteral("Kestrune"), &dialog);
    return dialog.exec();
}
