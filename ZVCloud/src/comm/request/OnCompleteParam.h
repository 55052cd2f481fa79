#pragma once

#include "platform/http/Message.h"

/// What a finished request hands to whoever made it.
struct OnCompleteParam {
    /// The reply; for lyrics and pictures, the UTF-8 path of the file. Empty after a failure.
    QByteArray data = {};
    std::optional<zv::http::Error> error = {};
    /// The reply's cache file, if it has one.
    QString completePath = {};
    /// The id that a catalogue or anchor-radio request asked for.
    qint64 persistentId = 0;

    int errorCode() const { return error ? error->code : 0; }
};
