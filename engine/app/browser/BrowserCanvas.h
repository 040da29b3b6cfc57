#pragma once
// BrowserCanvas: the page's canvas as the game's screen: a WebGL 2 context on it, and a drawing buffer
// that follows the canvas's size on the page times devicePixelRatio, up to 2, so the picture stays sharp
// on every screen without filling more pixels than a phone's graphics can draw each frame. The page's
// stylesheet decides the canvas's size; the game only follows it.
#include <memory>
#include <string>

namespace engine {

class BrowserCanvas {
public:
    static constexpr double kMaxPixelRatio = 2.0;

    // Creates the context on the canvas `selector` names and makes it current, with the drawing buffer
    // already at the canvas's size. Null, with the reason in `error`, when the browser gives no WebGL 2.
    static std::unique_ptr<BrowserCanvas> Open(const std::string& selector, std::string& error);

    // Brings the drawing buffer to the canvas's size now; true when that changed it.
    bool FollowPageSize();

    const std::string& Selector() const { return selector_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    explicit BrowserCanvas(std::string selector) : selector_(std::move(selector)) {}

    std::string selector_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
