#pragma once

#include <QString>

/// One file of a multipart upload.
struct ZVMultipartFormData {
    QString filePath;
    /// The name of the form part.
    QString keyOfFile;
    /// When not empty, it takes the place of the derived media type.
    QString explicitMimeType = {};

    /// The media type that goes with the file's extension, which must be in lower case; empty when none is known.
    QString mimeType() const;
};
