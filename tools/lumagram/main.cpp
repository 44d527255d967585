// Lumagram, the 3D viewer of the connection: shows the scene file that the
// program writes, as shaded solids in a window with a trackball camera, and
// obeys the program's commands.
//
//   Lumagram SETTINGS.jsjb
//       The settings file names the scene, the window title, the command
//       buffer and the viewer's own settings file. Every 100 ms the viewer
//       looks at the buffer: 1 reads the settings and the scene again and
//       keeps the camera, 4 (the connection type changed) makes the next view
//       start from the whole scene again, 2 draws the window again, 3 ends
//       the viewer. Each command is acknowledged as soon as it is taken.
//       Closing the window ends it.
//       The window opens where the user last had it (its own settings file
//       keeps the place, written shortly after the user moved or sized it),
//       else beside the program's sheet (x11_window.h); it takes the
//       keyboard focus neither when it opens nor when it shows a new scene.
//       The first view of a scene, and the view after every change of the
//       window's size (keeping the direction the user turned it to), has
//       the whole joint in the middle of the window, fitted to its shape.
//   Lumagram --snapshot FILE.png SCENE.json [WIDTHxHEIGHT]
//       Renders the scene once (800 x 600 unless given) into the picture and
//       ends: exit code 0, or 1 when the scene cannot be read or the picture
//       not written.
//
// The scene is read with the program's own scene reader.

#include <vtkActor.h>
#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkInteractorStyleTrackballCamera.h>
#include <vtkMath.h>
#include <vtkMatrix4x4.h>
#include <vtkNew.h>
#include <vtkPNGWriter.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkPolyDataNormals.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkTriangleFilter.h>
#include <vtkWindowToImageFilter.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "scene3d/scene_json_reader.h"
#include "scene3d/scene_objects.h"
#include "scene3d/viewer_command_buffer.h"
#include "scene3d/viewer_settings.h"
#include "scene_meshes.h"
#include "window_place.h"
#include "x11_window.h"

namespace {

constexpr double kBackground[3] = {0.13, 0.15, 0.19};
constexpr int kWindowWidth = 900, kWindowHeight = 700;
// A moved or sized window is saved once it has kept its place this many
// timer ticks, so a drag writes the file once, not at every step.
constexpr int kPlaceSettleTicks = 5;

bool Read_Scene_File(const std::string& path, KSVDraw3dScene* scene) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "Lumagram: cannot read the scene %s\n", path.c_str());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!Json_ReadScene(scene, text.str())) {
        std::fprintf(stderr, "Lumagram: the scene %s could not be read whole\n", path.c_str());
        return false;
    }
    return true;
}

vtkSmartPointer<vtkActor> Mesh_Actor(const SceneMesh& mesh) {
    vtkNew<vtkPoints> points;
    for (const Vector3& p : mesh.points) points->InsertNextPoint(p.x, p.y, p.z);
    vtkNew<vtkCellArray> polygons;
    for (const std::vector<int>& polygon : mesh.polygons) {
        polygons->InsertNextCell(static_cast<vtkIdType>(polygon.size()));
        for (int index : polygon) polygons->InsertCellPoint(index);
    }
    vtkNew<vtkPolyData> data;
    data->SetPoints(points);
    data->SetPolys(polygons);
    vtkNew<vtkTriangleFilter> triangles;
    triangles->SetInputData(data);
    vtkNew<vtkPolyDataNormals> normals;
    normals->SetInputConnection(triangles->GetOutputPort());
    normals->SetFeatureAngle(40.0);
    normals->SplittingOn();
    normals->ConsistencyOn();
    vtkNew<vtkPolyDataMapper> mapper;
    mapper->SetInputConnection(normals->GetOutputPort());
    auto actor = vtkSmartPointer<vtkActor>::New();
    actor->SetMapper(mapper);
    actor->GetProperty()->SetColor(mesh.color[0], mesh.color[1], mesh.color[2]);
    actor->GetProperty()->SetAmbient(0.35);
    actor->GetProperty()->SetDiffuse(0.65);
    actor->GetProperty()->SetSpecular(0.1);
    return actor;
}

// Replaces what the renderer shows by the scene's solids; the points of
// their meshes go into *points (the camera fits them).
void Show_Scene(vtkRenderer* renderer, KSVDraw3dScene& scene, std::vector<Vector3>* points) {
    renderer->RemoveAllViewProps();
    points->clear();
    for (const SceneMesh& mesh : Scene_Meshes(scene)) {
        renderer->AddActor(Mesh_Actor(mesh));
        points->insert(points->end(), mesh.points.begin(), mesh.points.end());
    }
}

// The share of the window's narrower extent (in the normalised picture,
// -1 to 1 across and down) that the fitted model fills.
constexpr double kFill = 0.9;

// Fits the camera, looking the way it looks now, to the model's points in
// a window of the aspect (width / height): the picture of the points is
// centred in the window and fills kFill of it across or down, whichever
// binds, so the whole joint shows in the middle of a narrow window as of a
// wide one. The centre of the model's bounds is not enough: the beams
// reach out to one side, and their picture would lie off the middle. A
// perspective picture changes its shape as the camera moves, so the fit is
// repeated; it settles within a few passes.
void Fit_View(vtkRenderer* renderer, const std::vector<Vector3>& points, double aspect) {
    vtkCamera* camera = renderer->GetActiveCamera();
    camera->SetUseHorizontalViewAngle(0);
    // The start: the bounds' sphere in the view, whatever the camera was.
    renderer->ResetCamera();
    if (points.empty() || !(aspect > 0.0)) return;
    const double tan_y = std::tan(vtkMath::RadiansFromDegrees(camera->GetViewAngle()) / 2.0);
    const double tan_x = tan_y * aspect;
    for (int pass = 0; pass < 6; ++pass) {
        renderer->ResetCameraClippingRange();
        vtkMatrix4x4* view = camera->GetViewTransformMatrix();
        // The points in the camera's frame: x right, y up, depth -z.
        double lo_x = 1e300, hi_x = -1e300, lo_y = 1e300, hi_y = -1e300;
        bool behind = false;
        for (const Vector3& p : points) {
            const double in[4] = {p.x, p.y, p.z, 1.0};
            double c[4];
            view->MultiplyPoint(in, c);
            const double depth = -c[2];
            if (!(depth > 1e-9)) {
                behind = true;
                continue;
            }
            const double u = c[0] / (depth * tan_x), v = c[1] / (depth * tan_y);
            lo_x = std::min(lo_x, u), hi_x = std::max(hi_x, u);
            lo_y = std::min(lo_y, v), hi_y = std::max(hi_y, v);
        }
        if (!(hi_x >= lo_x && hi_y >= lo_y)) return;
        const double cu = (lo_x + hi_x) / 2.0, cv = (lo_y + hi_y) / 2.0;
        const double scale = std::max((hi_x - lo_x) / 2.0, (hi_y - lo_y) / 2.0) / kFill;
        // Across the view plane at the focal point: the picture's centre
        // moves into the window's.
        const double d = camera->GetDistance();
        double right[3], up[3];
        for (int k = 0; k < 3; ++k) {
            right[k] = view->GetElement(0, k);
            up[k] = view->GetElement(1, k);
        }
        double focal[3], position[3];
        camera->GetFocalPoint(focal);
        camera->GetPosition(position);
        for (int k = 0; k < 3; ++k) {
            const double shift = cu * d * tan_x * right[k] + cv * d * tan_y * up[k];
            focal[k] += shift;
            position[k] += shift;
        }
        camera->SetFocalPoint(focal);
        camera->SetPosition(position);
        // Along the view: nearer or farther, so the picture fills its share
        // (never nearer while a point lies behind the camera).
        if (scale > 0.0 && !(behind && scale < 1.0)) camera->Dolly(1.0 / scale);
        if (std::fabs(cu) < 1e-4 && std::fabs(cv) < 1e-4 && std::fabs(scale - 1.0) < 1e-4) break;
    }
    renderer->ResetCameraClippingRange();
}

// The scene's x runs along the beam and z points down: the first view looks
// at the joint from above, along the beam and to its side, with -z up, the
// whole model fitted into the window of the aspect (width / height).
void Reset_View(vtkRenderer* renderer, const std::vector<Vector3>& points, double aspect) {
    vtkCamera* camera = renderer->GetActiveCamera();
    camera->SetFocalPoint(0, 0, 0);
    camera->SetPosition(1.3, 1.5, -0.9);
    camera->SetViewUp(0, 0, -1);
    Fit_View(renderer, points, aspect);
}

// Window titles are code page 1252; the window system wants UTF-8.
std::string Utf8_From_Cp1252(const std::string& text) {
    static const unsigned short k80to9F[32] = {
        0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    std::string out;
    for (unsigned char c : text) {
        unsigned code = c;
        if (c >= 0x80 && c < 0xA0) code = k80to9F[c - 0x80];
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

int Snapshot(const char* png, const char* scene_path, const char* size) {
    int width = 800, height = 600;
    if (size != nullptr &&
        (std::sscanf(size, "%dx%d", &width, &height) != 2 || width < 16 || height < 16 || width > 8192 ||
         height > 8192)) {
        std::fprintf(stderr, "Lumagram: size %s is not WIDTHxHEIGHT\n", size);
        return 1;
    }
    auto scene = std::make_unique<KSVDraw3dScene>();
    if (!Read_Scene_File(scene_path, scene.get())) return 1;
    vtkNew<vtkRenderer> renderer;
    renderer->SetBackground(kBackground[0], kBackground[1], kBackground[2]);
    std::vector<Vector3> points;
    Show_Scene(renderer, *scene, &points);
    scene.reset();
    vtkNew<vtkRenderWindow> window;
    window->SetOffScreenRendering(1);
    window->SetSize(width, height);
    window->AddRenderer(renderer);
    Reset_View(renderer, points, static_cast<double>(width) / height);
    window->Render();
    vtkNew<vtkWindowToImageFilter> image;
    image->SetInput(window);
    image->ReadFrontBufferOff();
    image->Update();
    vtkNew<vtkPNGWriter> writer;
    writer->SetFileName(png);
    writer->SetInputConnection(image->GetOutputPort());
    writer->Write();
    if (writer->GetErrorCode() != 0) {
        std::fprintf(stderr, "Lumagram: cannot write %s\n", png);
        return 1;
    }
    return 0;
}

// The interactive viewer.
struct Viewer {
    std::string settings_path;
    ViewerSettings settings;
    ViewerCommandBuffer* buffer = nullptr;
    vtkRenderer* renderer = nullptr;
    vtkRenderWindow* window = nullptr;
    vtkRenderWindowInteractor* interactor = nullptr;
    bool reset_view = false;
    bool x11 = false;  // the window is an X window
    // The points of the scene shown, and the window size the camera was
    // last fitted for (0 x 0: not yet).
    std::vector<Vector3> points;
    int fitted_width = 0, fitted_height = 0;
    // The window's place as last saved (or as it opened), and a new one
    // that waits to settle.
    bool place_known = false;
    ScreenRect place, moving;
    int settled_ticks = 0;

    // Saves the window's place once the user has moved or sized it and let
    // it rest (not where the program moved it to give way).
    void Track_Place() {
        ScreenRect now;
        if (!X11_Window_Place(window->GetGenericDisplayId(), reinterpret_cast<unsigned long>(window->GetGenericWindowId()),
                              &now)) {
            return;
        }
        if (!place_known) {
            place = now;
            place_known = true;
            return;
        }
        if (now == place) {
            settled_ticks = 0;
            return;
        }
        if (now != moving) {
            moving = now;
            settled_ticks = 0;
            return;
        }
        if (++settled_ticks < kPlaceSettleTicks) return;
        settled_ticks = 0;
        // Where the program moved it to give way is no place the user
        // chose: the window opens at its own place again next time.
        if (X11_Moved_To_Give_Way(window->GetGenericDisplayId(),
                                  reinterpret_cast<unsigned long>(window->GetGenericWindowId()), now)) {
            place = now;
            return;
        }
        if (settings.settings_path.empty() || Write_Saved_Window_Place(settings.settings_path, now)) place = now;
    }

    // Reads settings and scene again; a scene that cannot be read leaves
    // the view as it was.
    void Reload() {
        ViewerSettings fresh;
        if (Viewer_Read_Settings_File(settings_path.c_str(), &fresh)) settings = fresh;
        auto scene = std::make_unique<KSVDraw3dScene>();
        if (Read_Scene_File(settings.scene_path, scene.get())) Show_Scene(renderer, *scene, &points);
        const std::string title = Utf8_From_Cp1252(settings.title.empty() ? "Lumagram" : settings.title);
        window->SetWindowName(title.c_str());
        // The window system's own call stores the bytes as Latin-1; window
        // managers read a UTF-8 title from its own property.
        if (x11) {
            X11_Set_Title(window->GetGenericDisplayId(), reinterpret_cast<unsigned long>(window->GetGenericWindowId()),
                          title.c_str());
        }
        if (reset_view) {
            const int* size = window->GetSize();
            Reset_View(renderer, points, size[1] > 0 ? static_cast<double>(size[0]) / size[1] : 1.0);
            fitted_width = size[0];
            fitted_height = size[1];
        }
        reset_view = false;
        window->Render();
    }

    // A window of another size than the camera was fitted for (the user
    // or the window manager sized it, or it opened at another size than it
    // asked for): the camera, still looking the way the user turned it, is
    // fitted again, so the joint stays whole in the middle.
    void Refit_If_Resized() {
        const int* size = window->GetSize();
        if (size[0] <= 0 || size[1] <= 0 || (size[0] == fitted_width && size[1] == fitted_height)) return;
        fitted_width = size[0];
        fitted_height = size[1];
        Fit_View(renderer, points, static_cast<double>(size[0]) / size[1]);
        window->Render();
    }

    void Poll() {
        Refit_If_Resized();
        if (x11) Track_Place();
        if (buffer == nullptr) return;
        const int command = Get_KSVDraw3dViewerCommand(buffer);
        if (command == kViewerCommandIdle) return;
        // Taken: the program may go on at once, the work follows.
        Clear_KSVDraw3dViewerCommand(buffer);
        switch (command) {
        case kViewerCommandNewScene: Reload(); break;
        case kViewerCommandTypeChanged:
            reset_view = true;
            break;
        case kViewerCommandShow: window->Render(); break;
        case kViewerCommandQuit: interactor->TerminateApp(); break;
        default: break;
        }
    }
};

void On_Timer(vtkObject*, unsigned long, void* client, void*) { static_cast<Viewer*>(client)->Poll(); }
void On_Configure(vtkObject*, unsigned long, void* client, void*) { static_cast<Viewer*>(client)->Refit_If_Resized(); }

int Run(const char* settings_path) {
    Viewer viewer;
    viewer.settings_path = settings_path;
    if (!Viewer_Read_Settings_File(settings_path, &viewer.settings)) {
        std::fprintf(stderr, "Lumagram: cannot read the settings %s\n", settings_path);
        return 1;
    }
    if (!viewer.settings.command_buffer.empty()) {
        viewer.buffer = Open_KSVDraw3dViewerCommandBuffer(viewer.settings.command_buffer.c_str(), kViewerAccessAll);
    }
    vtkNew<vtkRenderer> renderer;
    renderer->SetBackground(kBackground[0], kBackground[1], kBackground[2]);
    vtkNew<vtkRenderWindow> window;
    ScreenRect screen, sheet;
    bool sheet_found = false;
    unsigned long sheet_window = 0;
    if (X11_Screen_And_Sheet(&screen, &sheet, &sheet_found, &sheet_window)) {
        ScreenRect saved;
        const bool have_saved = Read_Saved_Window_Place(viewer.settings.settings_path, &saved);
        const ScreenRect at = Viewer_Window_Place(screen, sheet_found ? &sheet : nullptr, have_saved ? &saved : nullptr,
                                                  kWindowWidth, kWindowHeight);
        window->SetPosition(at.x, at.y);
        window->SetSize(at.width, at.height);
    } else {
        window->SetSize(kWindowWidth, kWindowHeight);
    }
    window->AddRenderer(renderer);
    // Made first and shown only once it is told not to take the focus.
    window->SetShowWindow(false);
    vtkNew<vtkRenderWindowInteractor> interactor;
    interactor->SetRenderWindow(window);
    vtkNew<vtkInteractorStyleTrackballCamera> style;
    interactor->SetInteractorStyle(style);
    viewer.renderer = renderer;
    viewer.window = window;
    viewer.interactor = interactor;
    viewer.reset_view = true;
    interactor->Initialize();
    viewer.x11 = window->IsA("vtkXOpenGLRenderWindow") != 0;
    if (viewer.x11) {
        X11_Name_Process(window->GetGenericDisplayId(), reinterpret_cast<unsigned long>(window->GetGenericWindowId()));
        X11_Keep_Focus_Away(window->GetGenericDisplayId(),
                            reinterpret_cast<unsigned long>(window->GetGenericWindowId()));
        X11_Keep_Over_Sheet(window->GetGenericDisplayId(),
                            reinterpret_cast<unsigned long>(window->GetGenericWindowId()), sheet_window);
    }
    window->SetShowWindow(true);
    viewer.Reload();
    vtkNew<vtkCallbackCommand> timer;
    timer->SetCallback(On_Timer);
    timer->SetClientData(&viewer);
    interactor->AddObserver(vtkCommand::TimerEvent, timer);
    vtkNew<vtkCallbackCommand> configure;
    configure->SetCallback(On_Configure);
    configure->SetClientData(&viewer);
    interactor->AddObserver(vtkCommand::ConfigureEvent, configure);
    interactor->CreateRepeatingTimer(100);
    interactor->Start();
    Close_KSVDraw3dViewerCommandBuffer(viewer.buffer);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "--snapshot") == 0) {
        return Snapshot(argv[2], argv[3], argc >= 5 ? argv[4] : nullptr);
    }
    if (argc == 2 && argv[1][0] != '-') return Run(argv[1]);
    std::fprintf(stderr, "usage: %s SETTINGS.jsjb\n       %s --snapshot FILE.png SCENE.json [WIDTHxHEIGHT]\n",
                 argv[0], argv[0]);
    return 2;
}
