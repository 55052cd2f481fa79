#pragma once

#include <QString>

namespace zv {

/// The address of an exported `extern "C"` symbol of one of our loadable modules, which stays loaded from then on.
/// Null, with a log line, when the module or the symbol cannot be had. Safe from any thread.
QFunctionPointer resolveInModule(const QString& module, const char* symbol);

template <class Function>
Function* loadModule(const QString& module, const char* entryPoint)
{
    return reinterpret_cast<Function*>(resolveInModule(module, entryPoint));
}

} // namespace zv
