#pragma once

#include <QString>

/// The query that every request to the business service carries. It reads the screen's size: main thread only.
class BusinessRequestPublicParam {
public:
    /// `base`, "?" and the query; without a version there is no "apiversion" key.
    static QString bulidURLStingWithBaseString(const QString& base, const QString& apivesion = {});
};
