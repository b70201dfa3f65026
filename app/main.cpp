#include <QApplication>

#include "runtime/command_line.hpp"
#include "window/zol.hpp"

int main(int argc, char* argv[])
{
    // The arguments belong to the program alone: Qt sees only the program's name, so a
    // last date such as "-style" is never taken for one of Qt's options.
    const std::string arguments = runtime::argumentText(argc, argv);
    char programName[] = "zol";
    char* qtArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : programName, nullptr};
    int qtArgc = 1;
    QApplication application(qtArgc, qtArgv);

    zol window(arguments);
    if (window.ended())
        return 0;
    window.show();
    return QApplication::exec();
}
