#pragma once

#include <QByteArray>

/// A fresh key for an enciphered reply ("sx"): 8 lower-case hexadecimal digits from the system's randomness.
[[nodiscard]] QByteArray MakeSessionIdString();
