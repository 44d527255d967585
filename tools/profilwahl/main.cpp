// profilwahl: the profile picker that answers the profile manager's protocol
// on this platform. The section input starts it (as the program of the
// profile manager in the program folder) with
//
//   <path> TRANSFER [DEFAULT=<name, '~' for every blank>] [FILTER=<letters>]
//
// and waits while its window is up. The window shows the rolled sections of
// the data folder's PROFIL whose type letter the filter allows (every family
// without a filter), grouped by family, with a search field. Confirming
// writes the chosen name and a line end as the first line of the answer file
// PROFIL in the temporary folder; cancelling or closing the window writes
// nothing. The window's title is the one the section input looks for: the
// older manager's when started under that manager's name (PROFILE), else the
// newer one's.
//
// The sections are read through the section library's own PROFIL reader.
// The answer is written under a unique name beside the answer file and then
// renamed onto it, so nothing planted under the fixed name is written through.

#include <fcntl.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "section/profil_file.h"
#include "section_screen/profile_manager.h"

namespace {

struct Family {
    char letter;
    const char* title;
};

// The families in the order the window lists them.
constexpr Family kFamilies[] = {
    {'D', "I-Profile"},      {'U', "U-Profile"},       {'T', "T-Profile"}, {'L', "Winkel"},
    {'R', "Rechteckrohre"},  {'K', "Kreisrohre"},      {'Z', "Z-Profile"},
};

struct Section {
    std::string name;
    char letter;
};

struct Picker {
    std::vector<Section> sections;
    std::string filter;  // allowed type letters; empty: every family
    bool has_filter = false;
    std::string preselect;
    GtkWidget* window = nullptr;
    GtkWidget* search = nullptr;
    GtkWidget* tree = nullptr;
    GtkWidget* chosen = nullptr;
    GtkTreeStore* store = nullptr;
    std::string answer;
    bool confirmed = false;
};

std::string Compact_Upper(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '~') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// A section name read as a person reads it: its letters in order (the
// family and its series, "HEB" of HE400B) and its numbers in order, each
// number whole ("54.1"), so that HEB400, HE 400 B and HE400B are one name.
struct NameKey {
    std::string letters;
    std::vector<std::string> numbers;
};

NameKey Key_Of(const std::string& name) {
    NameKey key;
    const std::string text = Compact_Upper(name);
    for (size_t k = 0; k < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[k]);
        if (std::isdigit(c)) {
            size_t end = k;
            while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) ||
                                         (text[end] == '.' && end + 1 < text.size() &&
                                          std::isdigit(static_cast<unsigned char>(text[end + 1]))))) {
                ++end;
            }
            key.numbers.push_back(text.substr(k, end - k));
            k = end;
        } else {
            if (std::isalpha(c)) key.letters += static_cast<char>(c);
            ++k;
        }
    }
    return key;
}

// The search text finds a section when the name holds it as typed (without
// blanks and letter case), or when the name's letters hold its letters and
// the name's numbers, in order, hold its numbers (the last one may be
// begun: "HEB40" finds HE400B).
bool Search_Finds(const std::string& wanted, const std::string& name) {
    if (wanted.empty()) return true;
    const std::string compact = Compact_Upper(name);
    if (compact.find(wanted) != std::string::npos) return true;
    const NameKey want = Key_Of(wanted), have = Key_Of(name);
    if (want.letters.empty() || have.letters.find(want.letters) == std::string::npos) return false;
    if (want.numbers.size() > have.numbers.size()) return false;
    for (size_t start = 0; start + want.numbers.size() <= have.numbers.size(); ++start) {
        bool all = true;
        for (size_t k = 0; k < want.numbers.size() && all; ++k) {
            const std::string& w = want.numbers[k];
            const std::string& h = have.numbers[start + k];
            all = k + 1 < want.numbers.size() ? w == h : h.compare(0, w.size(), w) == 0;
        }
        if (all) return true;
    }
    return false;
}

// Sections of one family in the catalogue's order of series (a series is
// the name's letters: IPE, HEA, HEB, HDXX …), within a series by their
// numbers as numbers (HD260X260X54.1 before HD260X260X114).
void Sort_By_Numbers(std::vector<Section>* sections) {
    std::vector<std::string> series;
    std::vector<size_t> rank(sections->size());
    std::vector<NameKey> keys(sections->size());
    for (size_t k = 0; k < sections->size(); ++k) {
        keys[k] = Key_Of((*sections)[k].name);
        size_t r = 0;
        while (r < series.size() && series[r] != keys[k].letters) ++r;
        if (r == series.size()) series.push_back(keys[k].letters);
        rank[k] = r;
    }
    std::vector<size_t> order(sections->size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (rank[a] != rank[b]) return rank[a] < rank[b];
        const std::vector<std::string>& x = keys[a].numbers;
        const std::vector<std::string>& y = keys[b].numbers;
        for (size_t k = 0; k < x.size() && k < y.size(); ++k) {
            const double u = std::atof(x[k].c_str()), v = std::atof(y[k].c_str());
            if (u != v) return u < v;
        }
        return x.size() < y.size();
    });
    std::vector<Section> sorted;
    sorted.reserve(sections->size());
    for (size_t k : order) sorted.push_back((*sections)[k]);
    *sections = std::move(sorted);
}

bool Allowed(const Picker& p, char letter) {
    return !p.has_filter || p.filter.find(letter) != std::string::npos;
}

// Every section of PROFIL of an allowed family, in the file's order.
void Read_Sections(Picker* p) {
    const char* data = std::getenv("DATA");
    if (data == nullptr || *data == '\0') return;
    const std::string path = std::string(data) + "/PROFIL";
    FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) return;
    char name[kProfilNameField] = "";
    char code[5] = "";
    for (int k = 1; k <= kProfilRecordCount && Read_Profil_Record(in, k, name, code); ++k) {
        if (name[0] != '\0' && Allowed(*p, code[3])) p->sections.push_back({name, code[3]});
    }
    std::fclose(in);
    Sort_By_Numbers(&p->sections);
}

// The temporary folder: TEMP, else the system's, as the section input reads it.
std::string Temp_Folder() {
    const char* temp = std::getenv("TEMP");
    if (temp != nullptr && *temp != '\0') return temp;
    const char* tmpdir = std::getenv("TMPDIR");
    return (tmpdir != nullptr && *tmpdir != '\0') ? tmpdir : "/tmp";
}

// Writes the name as the answer file's first line. False when it could not.
bool Write_Answer(const std::string& name) {
    const std::string folder = Temp_Folder();
    std::string pattern = folder + "/" + kProfileManagerAnswerFile + ".XXXXXX";
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    const int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    const std::string line = name + "\n";
    const bool written = write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    const bool closed = close(fd) == 0;
    const std::string target = folder + "/" + kProfileManagerAnswerFile;
    if (!written || !closed || std::rename(temp.data(), target.c_str()) != 0) {
        unlink(temp.data());
        return false;
    }
    return true;
}

void Fill_Store(Picker* p) {
    const std::string wanted = Compact_Upper(gtk_entry_get_text(GTK_ENTRY(p->search)));
    gtk_tree_store_clear(p->store);
    for (const Family& family : kFamilies) {
        if (!Allowed(*p, family.letter)) continue;
        GtkTreeIter parent;
        bool has_parent = false;
        for (const Section& s : p->sections) {
            if (s.letter != family.letter) continue;
            if (!Search_Finds(wanted, s.name)) continue;
            if (!has_parent) {
                gtk_tree_store_append(p->store, &parent, nullptr);
                gtk_tree_store_set(p->store, &parent, 0, family.title, 1, FALSE, -1);
                has_parent = true;
            }
            GtkTreeIter child;
            gtk_tree_store_append(p->store, &child, &parent);
            gtk_tree_store_set(p->store, &child, 0, s.name.c_str(), 1, TRUE, -1);
        }
    }
}

// Selects the section of the name (compared without blanks and letter case),
// or with no name the first section shown. True when one was selected.
bool Select_Section(Picker* p, const std::string& name) {
    GtkTreeModel* model = GTK_TREE_MODEL(p->store);
    const std::string wanted = Compact_Upper(name);
    GtkTreeIter parent;
    for (bool more = gtk_tree_model_get_iter_first(model, &parent); more;
         more = gtk_tree_model_iter_next(model, &parent)) {
        GtkTreeIter child;
        for (bool c = gtk_tree_model_iter_children(model, &child, &parent); c;
             c = gtk_tree_model_iter_next(model, &child)) {
            gchar* text = nullptr;
            gtk_tree_model_get(model, &child, 0, &text, -1);
            const bool hit = wanted.empty() || Compact_Upper(text ? text : "") == wanted;
            g_free(text);
            if (!hit) continue;
            GtkTreePath* path = gtk_tree_model_get_path(model, &child);
            gtk_tree_view_expand_to_path(GTK_TREE_VIEW(p->tree), path);
            gtk_tree_view_set_cursor(GTK_TREE_VIEW(p->tree), path, nullptr, FALSE);
            gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(p->tree), path, nullptr, TRUE, 0.5f, 0.0f);
            gtk_tree_path_free(path);
            return true;
        }
    }
    return false;
}

// The section under the tree's cursor, or an empty text for a family row.
std::string Selected_Name(Picker* p) {
    GtkTreeSelection* selection = gtk_tree_view_get_selection(GTK_TREE_VIEW(p->tree));
    GtkTreeModel* model = nullptr;
    GtkTreeIter iter;
    if (!gtk_tree_selection_get_selected(selection, &model, &iter)) return {};
    gboolean is_section = FALSE;
    gchar* text = nullptr;
    gtk_tree_model_get(model, &iter, 0, &text, 1, &is_section, -1);
    std::string name = (is_section && text) ? text : "";
    g_free(text);
    return name;
}

void On_Selection(GtkTreeSelection*, gpointer data) {
    auto* p = static_cast<Picker*>(data);
    const std::string name = Selected_Name(p);
    gtk_label_set_text(GTK_LABEL(p->chosen), name.empty() ? "Kein Profil gewählt" : name.c_str());
}

void On_Search(GtkEditable*, gpointer data) {
    auto* p = static_cast<Picker*>(data);
    Fill_Store(p);
    gtk_tree_view_expand_all(GTK_TREE_VIEW(p->tree));
    Select_Section(p, "");
}

void Confirm(Picker* p) {
    const std::string name = Selected_Name(p);
    if (name.empty()) return;  // a family row is no section
    p->answer = name;
    p->confirmed = true;
    gtk_widget_destroy(p->window);
}

void On_Ok(GtkButton*, gpointer data) { Confirm(static_cast<Picker*>(data)); }
void On_Search_Enter(GtkEntry*, gpointer data) { Confirm(static_cast<Picker*>(data)); }
void On_Row(GtkTreeView*, GtkTreePath*, GtkTreeViewColumn*, gpointer data) { Confirm(static_cast<Picker*>(data)); }
void On_Cancel(GtkButton*, gpointer data) { gtk_widget_destroy(static_cast<Picker*>(data)->window); }

// Escape cancels, as the button does.
gboolean On_Key(GtkWidget*, GdkEventKey* event, gpointer data) {
    if (event->keyval != GDK_KEY_Escape) return FALSE;
    gtk_widget_destroy(static_cast<Picker*>(data)->window);
    return TRUE;
}

// The section to preselect: DEFAULT= of the newer manager's command line,
// else the one the section input names in the environment for the older
// manager's command line, which carries none.
void Parse_Arguments(Picker* p, int argc, char** argv) {
    if (const char* current = std::getenv(kProfileManagerDefaultVariable)) {
        p->preselect = current;
        for (char& c : p->preselect)
            if (c == '~') c = ' ';
    }
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg.rfind("DEFAULT=", 0) == 0) {
            p->preselect = arg.substr(8);
            for (char& c : p->preselect)
                if (c == '~') c = ' ';
        } else if (arg.rfind("FILTER=", 0) == 0) {
            p->filter = arg.substr(7);
            p->has_filter = true;
        }
    }
}

// The older manager's title when started under its name, else the newer one's.
const char* Window_Title(const char* program) {
    const char* base = std::strrchr(program, '/');
    base = base ? base + 1 : program;
    return strcasecmp(base, kOldProfileManagerProgram) == 0 ? kOldProfileManagerTitle : kProfileManagerTitle;
}

void Build_Window(Picker* p, const char* title) {
    p->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(p->window), title);
    gtk_window_set_default_size(GTK_WINDOW(p->window), 420, 560);
    gtk_window_set_position(GTK_WINDOW(p->window), GTK_WIN_POS_CENTER);
    g_signal_connect(p->window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    g_signal_connect(p->window, "key-press-event", G_CALLBACK(On_Key), p);

    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 6);
    gtk_container_set_border_width(GTK_CONTAINER(box), 8);
    gtk_container_add(GTK_CONTAINER(p->window), box);

    GtkWidget* search_row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 6);
    gtk_box_pack_start(GTK_BOX(search_row), gtk_label_new("Suche:"), FALSE, FALSE, 0);
    p->search = gtk_entry_new();
    gtk_box_pack_start(GTK_BOX(search_row), p->search, TRUE, TRUE, 0);
    gtk_box_pack_start(GTK_BOX(box), search_row, FALSE, FALSE, 0);

    p->store = gtk_tree_store_new(2, G_TYPE_STRING, G_TYPE_BOOLEAN);
    p->tree = gtk_tree_view_new_with_model(GTK_TREE_MODEL(p->store));
    g_object_unref(p->store);
    GtkCellRenderer* renderer = gtk_cell_renderer_text_new();
    gtk_tree_view_append_column(GTK_TREE_VIEW(p->tree),
                                gtk_tree_view_column_new_with_attributes("Profil", renderer, "text", 0, nullptr));
    GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_container_add(GTK_CONTAINER(scroll), p->tree);
    gtk_box_pack_start(GTK_BOX(box), scroll, TRUE, TRUE, 0);

    p->chosen = gtk_label_new("Kein Profil gewählt");
    gtk_box_pack_start(GTK_BOX(box), p->chosen, FALSE, FALSE, 0);

    GtkWidget* buttons = gtk_button_box_new(GTK_ORIENTATION_HORIZONTAL);
    gtk_button_box_set_layout(GTK_BUTTON_BOX(buttons), GTK_BUTTONBOX_END);
    gtk_box_set_spacing(GTK_BOX(buttons), 6);
    GtkWidget* cancel = gtk_button_new_with_label("Abbrechen");
    GtkWidget* ok = gtk_button_new_with_label("Übernehmen");
    gtk_container_add(GTK_CONTAINER(buttons), cancel);
    gtk_container_add(GTK_CONTAINER(buttons), ok);
    gtk_box_pack_start(GTK_BOX(box), buttons, FALSE, FALSE, 0);

    g_signal_connect(p->search, "changed", G_CALLBACK(On_Search), p);
    g_signal_connect(p->search, "activate", G_CALLBACK(On_Search_Enter), p);
    g_signal_connect(p->tree, "row-activated", G_CALLBACK(On_Row), p);
    g_signal_connect(gtk_tree_view_get_selection(GTK_TREE_VIEW(p->tree)), "changed", G_CALLBACK(On_Selection), p);
    g_signal_connect(ok, "clicked", G_CALLBACK(On_Ok), p);
    g_signal_connect(cancel, "clicked", G_CALLBACK(On_Cancel), p);
}

}  // namespace

int main(int argc, char** argv) {
    Picker picker;
    Parse_Arguments(&picker, argc, argv);
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "profilwahl: no display\n");
        return 1;
    }
    Read_Sections(&picker);
    Build_Window(&picker, Window_Title(argv[0]));
    Fill_Store(&picker);
    gtk_tree_view_expand_all(GTK_TREE_VIEW(picker.tree));
    if (!picker.preselect.empty()) Select_Section(&picker, picker.preselect);
    gtk_widget_show_all(picker.window);
    gtk_widget_grab_focus(picker.search);
    gtk_main();

    if (!picker.confirmed) return 0;
    if (!Write_Answer(picker.answer)) {
        std::fprintf(stderr, "profilwahl: the answer file cannot be written in %s\n", Temp_Folder().c_str());
        return 1;
    }
    return 0;
}
