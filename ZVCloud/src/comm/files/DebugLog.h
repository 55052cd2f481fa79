#pragma once

// A developer's text log, off until it is given a path. For any thread.

#include <QString>

void SetDebugLogPath(const QString& path);
[[nodiscard]] QString GetDebugLogPath();

/// Appends one time-stamped line of at most 2047 bytes.
void WriteDebugLog(const QString& message);
void WriteDebugLogF(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);

/// Bytes that would not convert go to "iconv_error.txt", which takes the place of "debug.txt" in this path.
void SetIconvLogPath(const QString& path);
[[nodiscard]] QString GetIconvLogPath();
void WriteIconvErrorLog(QByteArrayView bytes);
