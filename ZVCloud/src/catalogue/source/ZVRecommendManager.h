#pragma once

#include "catalogue/source/ZVBaseRecommandManager.h"
#include "comm/request/OnCompleteParam.h"

#include <QObject>

/// Keeps the recommendation id, by which the service knows this installation, in step with the service. From its first
/// use on, every request carries the id.
class ZVRecommendManager : public QObject {
public:
    static ZVRecommendManager& instance() { return zv::shared<ZVRecommendManager>(); }
    ZVRecommendManager();

    /// Empty until the service has handed one out. Safe from any thread.
    [[nodiscard]] QString curRecommendId() const { return store_.curRecommendId(); }
    void setCurRecommendId(const QString& id) { store_.setCurRecommendId(id); }

    /// Checks the id with the service when that is due and the network is reachable. A failed check changes nothing.
    void loadRecommendId();
    void onCheckRecommendId(const OnCompleteParam& answer);

private:
    ZVBaseRecommandManager& store_;
};
