#include "platform/web/WebView.h"

#include <QLoggingCategory>
#include <QQuickWindow>
#include <QUuid>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <unistd.h>

namespace zv {
namespace {

/// The engine's start-up report reads the application's shared OpenGL context, and crashes when there is none.
/// We make none, because that would slow every start down for a window that few open.
void silenceStartUpReport()
{
    static QLoggingCategory::CategoryFilter previous = nullptr;
    previous = QLoggingCategory::installFilter([](QLoggingCategory* category) {
        if (previous)
            previous(category);
        if (qstrcmp(category->categoryName(), "qt.webenginecontext") == 0)
            category->setEnabled(QtInfoMsg, false);
    });
}

/// Must run before the engine starts.
void configureEngine()
{
    silenceStartUpReport();
    // Sign-in forms need no GPU, and a software scene can join a window that is already on screen.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu";
    // The engine refuses to start its sandbox as root.
    if (geteuid() == 0)
        flags += " --no-sandbox";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

class ResourceWatcher final : public QWebEngineUrlRequestInterceptor {
public:
    explicit ResourceWatcher(WebViewDelegate& delegate) : delegate_(delegate) {}

    void interceptRequest(QWebEngineUrlRequestInfo& request) override
    {
        delegate_.resourceRequested(request.requestUrl());
    }

private:
    WebViewDelegate& delegate_;
};

/// A page that asks its delegate before it navigates, and shows no dialog.
class ConfinedPage final : public QWebEnginePage {
public:
    ConfinedPage(QWebEngineProfile& profile, WebViewDelegate& delegate) : QWebEnginePage(&profile), delegate_(delegate)
    {
        connect(this, &QWebEnginePage::loadingChanged, this, &ConfinedPage::reportLoad);
    }

    /// The function answers through the console, under a word that the page cannot guess.
    void offerExternalFunction(const QString& name)
    {
        scripts().clear();
        if (name.isEmpty())
            return;
        QWebEngineScript script;
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::MainWorld);
        script.setSourceCode(
            QString("(log => { window.external = { %1() { log('%2'); } }; })(console.log);").arg(name, callWord_));
        scripts().insert(script);
    }

private:
    bool acceptNavigationRequest(const QUrl& address, NavigationType, bool isMainFrame) override
    {
        const bool accepted = delegate_.shouldNavigateTo(address);
        if (isMainFrame)
            refused_ = !accepted;
        return accepted;
    }

    void reportLoad(const QWebEngineLoadingInfo& load)
    {
        if (load.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
            delegate_.loadFinished(true);
        else if (load.status() == QWebEngineLoadingInfo::LoadFailedStatus && !refused_)
            delegate_.loadFinished(false);
    }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int, const QString&) override
    {
        if (message == callWord_)
            delegate_.externalFunctionCalled();
    }

    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return true; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

    WebViewDelegate& delegate_;
    const QString callWord_ = QUuid::createUuid().toString(QUuid::Id128);
    bool refused_ = false;
};

class EngineWebView final : public WebView {
public:
    explicit EngineWebView(WebViewDelegate& delegate) : watcher_(delegate), page_(profile_, delegate)
    {
        page_.setUrlRequestInterceptor(&watcher_);
        view_.setPage(&page_);
        view_.setContextMenuPolicy(Qt::NoContextMenu);
        view_.setAcceptDrops(false);
    }

    QWidget* widget() override { return &view_; }

    void load(const QUrl& address, const QString& externalFunction) override
    {
        page_.offerExternalFunction(externalFunction);
        page_.load(address);
    }

private:
    // Each member must outlive those after it. A profile without a name keeps nothing on disk.
    QWebEngineProfile profile_;
    ResourceWatcher watcher_;
    ConfinedPage page_;
    QWebEngineView view_;
};

} // namespace
} // namespace zv

extern "C" Q_DECL_EXPORT zv::WebView* zevaCreateWebView(zv::WebViewDelegate& delegate)
{
    [[maybe_unused]] static const bool configured = (zv::configureEngine(), true);
    return new zv::EngineWebView(delegate);
}
