/*
 * Asks the provider for the texture at a URI and reports the course of each refresh through
 * events. Refresh raises the begin event and hands over the callable from Ending, which applies
 * the texture and raises the closing events. That callable shares ownership of the events and
 * checks its reference to the image, so it can run after the component is gone.
 */
#include "OrvikUtils/Imagine/UriImage/UriImage.h"

#include "Engine/Ui/RawImage.h"

using namespace Engine;
using Orvik::Imagine::UriImage::LastingEvent;
using Orvik::Imagine::UriImage::UriImageEvent;

// Reads and copies a LastingEvent as the event it holds. The contents are copied and not the
// pointer, so a copied component keeps an event of its own.
template <>
struct Engine::Codec<LastingEvent> {
    static void Read(const Reader& reader, LastingEvent& event) { Codec<UriImageEvent>::Read(reader, *event); }
    static void Copy(LastingEvent& event, LastingEvent& copy, const CopyMap& map) {
        Codec<UriImageEvent>::Copy(*event, *copy, map);
    }
    static FieldValue Inspect(const LastingEvent&) { return {}; }
};

namespace Orvik::Imagine::UriImage {

void UriImage::Describe(Type<UriImage>& type) {
    type.Field("provider", &UriImage::provider)
        .Field("_uri", &UriImage::_uri)
        .Field("logErrors", &UriImage::logErrors)
        .Field("onRefreshBegin", &UriImage::onRefreshBegin)
        .Field("onRefreshEndSuccess", &UriImage::onRefreshEndSuccess)
        .Field("onRefreshEndError", &UriImage::onRefreshEndError)
        .Field("onRefreshEnd", &UriImage::onRefreshEnd)
        .Method("SetUri", &UriImage::SetUri)
        .Method("Refresh", &UriImage::Refresh);
}

void UriImage::SetUri(const std::string& value) {
    _uri = value;
    if (!_uri.empty()) Refresh();
}

void UriImage::Refresh() {
    // On an inactive object not even the begin event is raised; OnEnable refreshes later if there
    // is a URI.
    if (!Object().IsActiveInScene()) return;
    onRefreshBegin->Raise(this);
    // Set before the provider is asked, since Get can run the callback before it returns.
    refreshing = true;
    if (provider) return provider->Get(*this, _uri, Ending(), true);
    if (logErrors) Log::Info("{} UriImage.provider is null", Object().Name());
    // Without a provider the refresh still ends, as a failure, so whoever waits for the end event
    // hears it.
    OnTextureReceived(nullptr);
}

void UriImage::OnCreate() {
    if (logErrors && !provider) Log::Info("UriImage.provider is null");
}

void UriImage::OnEnable() {
    if (!_uri.empty()) Refresh();
}

UriImageProvider::Callback UriImage::Ending() {
    return [image = Ref<UriImage>(this), logs = logErrors, onSuccess = onRefreshEndSuccess, onError = onRefreshEndError,
            onEnd = onRefreshEnd](const UriImageProvider::SharedTexture& texture) {
        if (!texture && logs) Log::Info("{} UriImage error on OnTextureReceived", image ? image->Object().Name() : "");
        if (texture && image) image->Object().Get<RawImage>()->texture = texture;
        (texture ? onSuccess : onError)->Raise(image);
        // Tested again because a listener may have destroyed the image. Listeners of the end event
        // already see IsRefreshing as false.
        if (image) image->refreshing = false;
        onEnd->Raise(image);
    };
}

}  // namespace Orvik::Imagine::UriImage
