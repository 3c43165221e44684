#include "toolkit/cameras/PinchAndZoom.h"

#include "tests/toolkit/cameras/CameraScene.h"

namespace {

using engine::InputInjector;
using engine::Vector3;
using Tervane::PinchAndZoom;

class PinchAndZoomTest : public cameras_test::CameraScene {
protected:
    // On the camera, over a map of w x h units at the origin; the view is 8 x 6 units.
    PinchAndZoom* Make(float w, float h) {
        engine::SpriteRenderer* map = Map(w, h);
        engine::Camera* cam = Cam();
        engine::Entity* e = cam->entity();
        e->SetActive(false);
        auto* p = e->AddComponent<PinchAndZoom>();
        p->cam = cam;
        p->mapRenderer = map;
        p->zoomStep = 1;
        p->minCamSize = 2;
        p->maxCamSize = 4;
        e->SetActive(true);
        return p;
    }
    static Vector3 At() { return Cam()->transform()->position(); }
};

TEST_F(PinchAndZoomTest, MeasuresTheMapAndKeepsTheViewInside) {
    PinchAndZoom* p = Make(20, 10);
    EXPECT_FLOAT_EQ(p->mapMinX, -10);
    EXPECT_FLOAT_EQ(p->mapMaxX, 10);
    EXPECT_FLOAT_EQ(p->mapMinY, -5);
    EXPECT_FLOAT_EQ(p->mapMaxY, 5);
    struct Case { float mapW, mapH; Vector3 want, got; };
    // Half the view is 4 wide and 3 high. A map narrower or shorter than the view centres it.
    for (const Case& c : {Case{20, 10, {0, 0, -10}, {0, 0, -10}}, Case{20, 10, {9, 4, -10}, {6, 2, -10}},
                          Case{20, 10, {-9, -4, -3}, {-6, -2, -3}}, Case{6, 10, {3, 1, -10}, {0, 1, -10}},
                          Case{20, 4, {-9, 2, -10}, {-6, 0, -10}}, Case{4, 2, {5, 5, -10}, {0, 0, -10}}}) {
        p->mapMinX = -c.mapW / 2;
        p->mapMaxX = c.mapW / 2;
        p->mapMinY = -c.mapH / 2;
        p->mapMaxY = c.mapH / 2;
        const Vector3 got = p->ClampCamera(c.want);
        EXPECT_FLOAT_EQ(got.x, c.got.x) << c.mapW << " x " << c.mapH;
        EXPECT_FLOAT_EQ(got.y, c.got.y) << c.mapW << " x " << c.mapH;
        EXPECT_FLOAT_EQ(got.z, c.got.z);
    }
}

TEST_F(PinchAndZoomTest, ThePictureStaysUnderTheFingerUpToTheEdge) {
    Make(20, 10);
    Frames();
    InputInjector::TouchBegin(0, 400, 300);
    Frames();
    const Vector3 grabbed = Cam()->ScreenToWorldPoint({400, 300, 0});
    // Left by 150 px and down by 50: the camera goes 1.5 right and 0.5 up, under the finger.
    InputInjector::TouchMove(0, 250, 250);
    Frames();
    EXPECT_NEAR(At().x, 1.5f, 1e-4f);
    EXPECT_NEAR(At().y, 0.5f, 1e-4f);
    const Vector3 under = Cam()->ScreenToWorldPoint({250, 250, 0});
    EXPECT_NEAR(under.x, grabbed.x, 1e-4f);
    EXPECT_NEAR(under.y, grabbed.y, 1e-4f);
    // Far past the map's corner: held at the edge, the camera's z as it was.
    InputInjector::TouchMove(0, -2000, -2000);
    Frames();
    EXPECT_NEAR(At().x, 6, 1e-4f);
    EXPECT_NEAR(At().y, 2, 1e-4f);
    EXPECT_FLOAT_EQ(At().z, -10);
    InputInjector::TouchEnd(0, -2000, -2000);
    Frames();
    // A new press starts from where the finger is now: no jump.
    InputInjector::TouchBegin(0, 600, 500);
    Frames();
    EXPECT_NEAR(At().x, 6, 1e-4f);
    EXPECT_NEAR(At().y, 2, 1e-4f);
}

TEST_F(PinchAndZoomTest, ZoomStepsStopAtTheLimitsAndKeepTheViewInside) {
    PinchAndZoom* p = Make(20, 10);
    struct Case { float size; bool in; float expect; };
    for (const Case& c : {Case{3, true, 2}, Case{2, true, 2}, Case{2.5f, true, 2}, Case{3, false, 4},
                          Case{4, false, 4}, Case{3.5f, false, 4}}) {
        Cam()->orthographicSize = c.size;
        c.in ? p->ZoomIn() : p->ZoomOut();
        EXPECT_FLOAT_EQ(Cam()->orthographicSize, c.expect) << c.size << (c.in ? " in" : " out");
    }
    // At the right edge, zooming out pulls the camera in so the wider view still fits.
    Cam()->orthographicSize = 2;
    Cam()->transform()->SetPosition({p->ClampCamera({100, 0, -10})});
    EXPECT_NEAR(At().x, 10 - 2 * 4 / 3.f, 1e-4f);
    p->ZoomOut();
    EXPECT_NEAR(At().x, 10 - 3 * 4 / 3.f, 1e-4f);
}

}  // namespace
