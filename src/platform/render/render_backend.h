#pragma once
// Where frames are drawn: a window, an offscreen image, or nowhere.
namespace platform {

class World;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render(World& world) = 0;
};

/// Headless rendering: draws nothing and counts the frames it was asked for.
class HeadlessRenderer : public RenderBackend {
public:
    void Render(World&) override { ++frames_; }
    unsigned long frames() const { return frames_; }

private:
    unsigned long frames_ = 0;
};

}  // namespace platform
