/*
 * Resolves a symbol in a module found relative to the program's folder, whatever the working
 * directory.
 */
#include "platform/Module.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibrary>

namespace zv {

QFunctionPointer resolveInModule(const QString& module, const char* symbol)
{
    QLibrary library(QCoreApplication::applicationDirPath() + "/../" ZEVA_MODULE_DIR "/" + module + ".so");
    library.setLoadHints(QLibrary::PreventUnloadHint);
    // This also loads the library, so null covers both failures.
    const QFunctionPointer address = library.resolve(symbol);
    if (!address)
        qWarning().noquote() << "cannot load the module" << module << "-" << library.errorString();
    return address;
}

} // namespace zv
