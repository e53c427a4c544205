#pragma once

#include <memory>
#include <string>

#include "Engine/Engine.h"
#include "OrvikUtils/Imagine/UriImage/UriImageProvider.h"

namespace Orvik::Imagine::UriImage {

class UriImage;

using UriImageEvent = Event<Ref<UriImage>>;

// An event that a refresh keeps alive: it is raised, with a null reference, even if the image is gone by then.
class LastingEvent {
public:
    UriImageEvent& operator*() const { return *event; }
    UriImageEvent* operator->() const { return event.get(); }

private:
    std::shared_ptr<UriImageEvent> event = std::make_shared<UriImageEvent>();
};

// Shows the picture at a URI in the raw image beside it. After a failure it keeps the picture it had.
class UriImage final : public Engine::Component {
public:
    static void Describe(Engine::Type<UriImage>& type);

    const std::string& Uri() const { return _uri; }
    // Refreshes, unless the URI is empty.
    void SetUri(const std::string& value);
    bool IsRefreshing() const { return refreshing; }
    void Refresh();
    void OnTextureReceived(const UriImageProvider::SharedTexture& texture) { Ending()(texture); }

    std::shared_ptr<UriImageProvider> provider;
    bool logErrors = true;
    LastingEvent onRefreshBegin;
    LastingEvent onRefreshEndSuccess;
    LastingEvent onRefreshEndError;
    // After either of the two above.
    LastingEvent onRefreshEnd;

private:
    void OnCreate() override;
    void OnEnable() override;
    // The end of a refresh, which may outlive the component.
    UriImageProvider::Callback Ending();

    std::string _uri;
    bool refreshing = false;
};

}  // namespace Orvik::Imagine::UriImage
