#pragma once

class Camera;
class FunContext;

// The window's framing of a camera (image size, aspect and the view values
// beside them), kept while a stored planet replaces the world and then put
// on the planet's own camera, so the view keeps its shape.
class ViewFraming
{
public:
    // A null camera keeps the framing of a 640 x 480 view.
    explicit ViewFraming(const Camera* camera);
    // Puts the framing on the camera, updates and invalidates it.
    void ApplyTo(Camera& camera, FunContext* ctx) const;

private:
    double viewPlaneScale[2] = {1.0, 1.0};
    double aspect = 4.0 / 3.0;
    int imageWidth = 640;
    int imageHeight = 480;
};
