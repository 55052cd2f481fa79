#pragma once

#include <QString>

/// One file of a multipart upload.
struct ZVMultipartFormData {
    QString filePath;
    /// The name of the form part.
    QString keyOfFile;
    /// Empty until it is set, or until `mimeType` has derived it.
    QString storedMimeType = {};

    /// The stored media type, else the one that goes with the file's extension (which must be in lower case), which
    /// is then kept; empty when none is known.
    QString mimeType();
    void setMimeType(const QString& type) { storedMimeType = type; }
};
