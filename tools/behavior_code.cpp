// The behaviour editor's F4: the tree as the source of one behaviour script,
// in the form the game's scripts have. The text is a draft for the developer:
// "CONDITION" and "STRING ID" stand where a hand must fill in, and some calls
// do not match the PlanTo signatures exactly.
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/os/files.h"
#include "sim/behaviours/script_form.h"
#include "tools/behavior_editor.h"
#include "tools/editor_names.h"
#include "tools/island_file.h"

namespace {

// printf-style lines are cut at this many bytes, the terminator included.
constexpr size_t kLineBytes = 1024;
// "Behavior_" takes 9 characters and ".cpp" 4, so the longest name the notice in GenerateCode
// allows, 18, makes 31 and fills this buffer exactly with the terminator.
constexpr size_t kFileNameBytes = 32;

constexpr const char* kBannerTop =
    "/******************************************************************************\\";
constexpr const char* kBannerBottom =
    "\\******************************************************************************/";
// The length is counted after escapes are resolved, so the doubled backslash is one character
// beside one slash and 78 stars.
static_assert(std::char_traits<char>::length(kBannerTop) == 80);
static_assert(std::char_traits<char>::length(kBannerBottom) == 80);

// A name as the generated code writes it: an id without one as its number.
std::string Written(const char* name, int id) { return name ? std::string(name) : std::to_string(id); }

// The name becomes both a C++ function name and part of a file name, so separators, spaces and
// dots are refused along with null and the empty string.
bool IsBehaviorName(const char* name) {
    if (!name || !name[0]) return false;
    int length = 0;
    for (const char* c = name; *c; ++c, ++length) {
        const bool identifier = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') ||
                                *c == '_';
        // length counts the characters before this one, so a name fails at its first character
        // beyond kMaxNameLength.
        if (!identifier || length >= CBehaviorEditor::kMaxNameLength) return false;
    }
    return true;
}

// The step's line with its %d and %s taken, in order, from the values.
std::string FillLine(const char* line, const std::vector<std::string>& values) {
    // "a(%d, %s)" with the values 5 and X gives "a(5, X)". A placeholder left over when the values
    // run out disappears, and surplus values are ignored.
    std::string out;
    size_t next = 0;
    for (const char* c = line; *c; ++c) {
        if (c[0] == '%' && (c[1] == 'd' || c[1] == 's')) {
            if (next < values.size()) out += values[next++];
            ++c;
        } else if (c[0] == '%' && c[1] == '%') {
            out += '%';
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

}  // namespace

void CBehaviorEditor::WriteLine(std::string& file, const char* format, ...) {
    char text[kLineBytes];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // A closing brace steps back before its own line is written and an opening one steps in after
    // it, so the pair shares a column. Just the first character is looked at, so a brace must
    // start its line to count.
    if (text[0] == '}' && indent_ > 0) --indent_;
    file.append(static_cast<size_t>(indent_), '\t');
    file += text;
    file += "\r\n";
    if (text[0] == '{') ++indent_;
}

std::string CBehaviorEditor::FormatPoint(const CBehaviorPoint& point) const {
    char text[kLineBytes];
    const ruaPoint p = point.position, size = point.fuzzSize;
    // The random span is centred on the point: position (100, 60) with size (40, 20) becomes
    // ruaPoint(80 + randN(40), 50 + randN(20)).
    if (point.fuzzy)
        std::snprintf(text, sizeof text, "ruaPoint(%d + randN(%d), %d + randN(%d))", p.x - size.x / 2, size.x,
                      p.y - size.y / 2, size.y);
    else
        std::snprintf(text, sizeof text, "ruaPoint(%d, %d)", p.x, p.y);
    return text;
}

void CBehaviorEditor::WritePlan(std::string& file, const CBehaviorPlan& plan) {
    const ScriptForm::StepForm& step = ScriptForm::GetStepForm(plan.kind);
    // A step kind without a line in the table leaves no trace in the script.
    if (!step.line) return;
    // In the order the step table's lines take them.
    std::vector<std::string> values;
    if (step.fields & ScriptForm::eField_Duration) values.push_back(std::to_string(plan.duration));
    if (step.fields & ScriptForm::eField_Body)
        values.push_back(Written(EditorNames::BodyPositionEnum(plan.bodyPosition), plan.bodyPosition));
    if (step.fields & ScriptForm::eField_Item) values.push_back(Written(EditorNames::ItemEnum(plan.item), plan.item));
    // One flag yields two values here, so a line with this field needs two placeholders, direction
    // first and head direction second.
    if (step.fields & ScriptForm::eField_Direction) {
        values.push_back(Written(EditorNames::DirectionEnum(plan.direction), plan.direction));
        values.push_back(Written(EditorNames::HeadDirectionEnum(plan.headDirection), plan.headDirection));
    }
    if (step.fields & ScriptForm::eField_Skill) values.push_back(Written(EditorNames::SkillEnum(plan.skill), plan.skill));
    if (step.fields & ScriptForm::eField_Sound) values.push_back(Written(EditorNames::SoundEnum(plan.sound), plan.sound));
    // The filled line is passed through "%s" because a '%' left in it would otherwise be read as a
    // format.
    WriteLine(file, "%s", FillLine(step.line, values).c_str());
}

// The point's own move comes first, then its plans, then its children, so the script runs from
// parent to child.
void CBehaviorEditor::WritePoint(std::string& file, int index, Walk& walk, int depth) {
    const CBehaviorPoint& point = points_[index];
    const std::string waypoint = Written(EditorNames::WaypointEnum(point.waypoint), point.waypoint);
    switch (point.kind) {
    case CBehaviorPoint::eKind_Waypoint: WriteLine(file, "Villager.PlanToGo(%s);", waypoint.c_str()); break;
    case CBehaviorPoint::eKind_WaypointOffset:
        WriteLine(file, "Villager.PlanToGo(%s, %s);", waypoint.c_str(), FormatPoint(point).c_str());
        break;
    case CBehaviorPoint::eKind_Object:
        WriteLine(file, "Villager.PlanToGo(%s);", Written(EditorNames::ObjectEnum(point.object), point.object).c_str());
        break;
    default: WriteLine(file, "Villager.PlanToGo(%s);", FormatPoint(point).c_str()); break;
    }
    for (int i = 0; i < point.planCount && i < CBehaviorPoint::kMaxPlans; ++i) WritePlan(file, point.plans[i]);

    auto child = [&](int k) {
        // A child that Enter refuses is left out, while the braces around its place are still
        // written.
        if (walk.Enter(points_, point.children[k], depth + 1)) WritePoint(file, point.children[k], walk, depth + 1);
    };
    const int children = point.childCount;
    // A single child goes on in the same block, so a chain of points becomes a flat sequence of
    // calls.
    if (children == 1) {
        child(0);
    } else if (children == 2) {
        WriteLine(file, "%s", "");
        WriteLine(file, "if (CONDITION)");
        WriteLine(file, "{");
        child(0);
        WriteLine(file, "}");
        WriteLine(file, "else");
        WriteLine(file, "{");
        child(1);
        WriteLine(file, "}");
    } else if (children >= 3) {
        // Three children give if, else if, else if: the last branch has a condition too, unlike
        // the two-child form, which ends in a plain else.
        WriteLine(file, "%s", "");
        WriteLine(file, "if (CONDITION)");
        WriteLine(file, "{");
        child(0);
        for (int k = 1; k < children && k < CBehaviorPoint::kMaxChildren; ++k) {
            WriteLine(file, "}");
            WriteLine(file, "else if (CONDITION)");
            WriteLine(file, "{");
            child(k);
        }
        WriteLine(file, "}");
    }
}

bool CBehaviorEditor::GenerateCode(const char* name) {
    if (!IsBehaviorName(name)) {
        notice_.Show("Could not generate code: a behaviour name is 1-18 letters, digits or '_'", nullptr);
        return false;
    }
    char fileName[kFileNameBytes];
    std::snprintf(fileName, sizeof fileName, "Behavior_%s.cpp", name);

    std::string file;
    indent_ = 0;
    WriteLine(file, "%s", kBannerTop);
    WriteLine(file, "** DESCRIPTION: %s", name);
    WriteLine(file, "%s", kBannerBottom);
    WriteLine(file, "void CBehavior::%s(CVillager &Villager)", name);
    WriteLine(file, "{");
    WriteLine(file, "Villager.SetBehaviorLabel(\"%s\");", name);
    WriteLine(file, "%s", "");
    Walk walk;
    // Point 0 is the root. If it cannot be entered, the script still gets its label and the
    // StartNewBehavior call.
    if (walk.Enter(points_, 0, 0)) WritePoint(file, 0, walk, 0);
    WriteLine(file, "%s", "");
    WriteLine(file, "Villager.StartNewBehavior();");
    WriteLine(file, "}");

    const plat::WritePiece piece{file.data(), file.size()};
    int error = 0;
    const bool ok = plat::WriteFileAtomic(fileName, &piece, 1, &error);
    // The error_code form reports failure without throwing, and the notice then shows the bare
    // file name. The folder serves the notice alone, as the write used the relative name.
    std::error_code noFolder;
    const std::filesystem::path folder = std::filesystem::current_path(noFolder);
    const std::string path = noFolder ? std::string(fileName) : (folder / fileName).string();
    ShowSaveOutcome(notice_, fileName, path, ok, ok ? std::string() : SaveFailureReason(error));
    return ok;
}
