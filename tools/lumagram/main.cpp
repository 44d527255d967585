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

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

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

// Replaces what the renderer shows by the scene's solids.
void Show_Scene(vtkRenderer* renderer, KSVDraw3dScene& scene) {
    renderer->RemoveAllViewProps();
    for (const SceneMesh& mesh : Scene_Meshes(scene)) renderer->AddActor(Mesh_Actor(mesh));
}

// The scene's x runs along the beam and z points down: the first view looks
// at the joint from above, along the beam and to its side, with -z up.
// The first view of a scene: the whole model in a window of the aspect
// (width / height). The camera fits the model's bounding sphere into the
// narrower of the two view angles, so a tall narrow window does not cut it
// at the sides.
void Reset_View(vtkRenderer* renderer, double aspect) {
    vtkCamera* camera = renderer->GetActiveCamera();
    camera->SetFocalPoint(0, 0, 0);
    camera->SetPosition(1.3, 1.5, -0.9);
    camera->SetViewUp(0, 0, -1);
    camera->SetUseHorizontalViewAngle(aspect > 0.0 && aspect < 1.0 ? 1 : 0);
    renderer->ResetCamera();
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
    Show_Scene(renderer, *scene);
    scene.reset();
    Reset_View(renderer, static_cast<double>(width) / height);
    vtkNew<vtkRenderWindow> window;
    window->SetOffScreenRendering(1);
    window->SetSize(width, height);
    window->AddRenderer(renderer);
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
    // The window's place as last saved (or as it opened), and a new one
    // that waits to settle.
    bool place_known = false;
    ScreenRect place, moving;
    int settled_ticks = 0;

    // Saves the window's place once the user has moved or sized it and let
    // it rest.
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
        if (settings.settings_path.empty() || Write_Saved_Window_Place(settings.settings_path, now)) place = now;
        settled_ticks = 0;
    }

    // Reads settings and scene again; a scene that cannot be read leaves
    // the view as it was.
    void Reload() {
        ViewerSettings fresh;
        if (Viewer_Read_Settings_File(settings_path.c_str(), &fresh)) settings = fresh;
        auto scene = std::make_unique<KSVDraw3dScene>();
        if (Read_Scene_File(settings.scene_path, scene.get())) Show_Scene(renderer, *scene);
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
            Reset_View(renderer, size[1] > 0 ? static_cast<double>(size[0]) / size[1] : 1.0);
        }
        reset_view = false;
        window->Render();
    }

    void Poll() {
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
