#pragma once

#include <QVariantMap>

/// A title and the name of its picture.
struct ItemModel {
    QString title;
    QString imageName;

    [[nodiscard]] static ItemModel itemModelWithDic(const QVariantMap& dictionary)
    {
        return {dictionary.value("title").toString(), dictionary.value("imageName").toString()};
    }
};
