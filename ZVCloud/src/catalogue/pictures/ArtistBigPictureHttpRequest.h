#pragma once

#include "catalogue/pictures/BigPictureRecords.h"

/// Starts the two kinds of request behind an artist's big pictures.
class ArtistBigPictureHttpRequest {
public:
    using Completion = zv::Callback<OnCompleteParam>;

    ArtistBigPictureHttpRequest() = delete;

    /// Asks for the JSON list of the pictures' addresses.
    static void startInfoRequest(const ArtistBigPictureDownloadTask& task, Completion completion);
    /// Fetches one picture's bytes.
    static void startPictureRequest(const QString& url, Completion completion);
};
