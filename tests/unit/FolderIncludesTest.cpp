// The folders under src/ depend one way. Every `#include "folder/..."` of the tree is read and held
// against the table below, the one place that says which folder may include which; an include the
// table does not allow, a folder it does not know, or a loop between folders fails. The layout and
// the finish window calling the game controller is the one exception, allowed by file name. Each
// folder's README says the same in its "May include:" sentence, and is held to the table too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "CaseName.h"

namespace {

namespace fs = std::filesystem;

struct FolderRule {
    std::string folder;
    std::set<std::string> mayInclude;
};

// From the ground up: a folder includes only folders above it in this list.
const std::vector<FolderRule>& AllowedEdges() {
    static const std::vector<FolderRule> rules{
        {"platform", {}},
        {"solver", {}},
        {"types", {"platform"}},
        {"settings", {"platform", "types"}},
        {"lang", {"platform", "types", "settings"}},
        {"theme", {"platform", "types", "settings"}},
        {"table", {"platform", "types", "settings", "theme"}},
        {"progress", {"platform", "types", "settings", "lang", "table"}},
        {"effects", {"platform", "types", "settings", "theme", "table"}},
        {"services", {"platform", "types", "settings", "table", "progress"}},
        {"screens", {"platform", "types", "settings", "lang", "theme", "table", "progress"}},
        {"ui",
         {"platform", "types", "settings", "lang", "theme", "table", "progress", "effects", "services", "screens"}},
        {"play",
         {"platform", "types", "settings", "lang", "theme", "table", "progress", "effects", "services", "screens",
          "ui", "solver"}},
        {"app",
         {"platform", "types", "settings", "lang", "theme", "table", "progress", "effects", "services", "screens", "ui",
          "play", "solver"}},
    };
    return rules;
}

struct Exception {
    std::string file;  // path below src/
    std::string target;
};

// The layout and the finish window call the game controller, which builds on them.
const std::vector<Exception>& NamedExceptions() {
    static const std::vector<Exception> exceptions{
        {"ui/UILayout.cpp", "play"},
        {"ui/FinishWindowController.cpp", "play"},
    };
    return exceptions;
}

struct Include {
    std::string file;    // path below src/, its first part the including folder
    std::string target;  // the first part of the included path
};

std::string FolderOf(const std::string& file) { return file.substr(0, file.find('/')); }

bool IsException(const Include& inc) {
    const auto& all = NamedExceptions();
    return std::any_of(all.begin(), all.end(),
                       [&](const Exception& e) { return e.file == inc.file && e.target == inc.target; });
}

// Every fault of the includes, one line each; empty when the folders keep the table.
std::vector<std::string> Faults(const std::vector<Include>& includes, const std::vector<FolderRule>& rules) {
    std::map<std::string, const FolderRule*> byFolder;
    for (const auto& r : rules) byFolder[r.folder] = &r;

    std::vector<std::string> faults;
    std::map<std::string, std::set<std::string>> graph;
    for (const auto& inc : includes) {
        const std::string from = FolderOf(inc.file);
        if (from == inc.target) continue;
        const auto rule = byFolder.find(from);
        if (rule == byFolder.end()) {
            faults.push_back(inc.file + ": folder '" + from + "' has no entry in the table");
            continue;
        }
        if (!byFolder.contains(inc.target)) {
            faults.push_back(inc.file + ": includes '" + inc.target + "/', which has no entry in the table");
            continue;
        }
        if (IsException(inc)) continue;
        if (!rule->second->mayInclude.contains(inc.target))
            faults.push_back(inc.file + ": " + from + " may not include " + inc.target + "/");
        graph[from].insert(inc.target);
    }

    // A loop among the edges themselves, whatever the table says, so that a table edited into a
    // loop is caught as well.
    std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        for (const auto& next : graph[node]) {
            if (state[next] == 1) {
                std::string loop;
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) loop += *it + " -> ";
                faults.push_back("folder loop: " + loop + next);
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        state[node] = 2;
    };
    for (const auto& [node, _] : graph)
        if (state[node] == 0) visit(node);
    return faults;
}

// Every `#include "folder/..."` of every source file under root.
std::vector<Include> ReadIncludes(const fs::path& root) {
    static const std::regex line(R"(^\s*#\s*include\s*"([A-Za-z0-9_]+)/)");
    std::vector<Include> includes;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string file = fs::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path());
        std::string text;
        std::smatch m;
        while (std::getline(in, text))
            if (std::regex_search(text, m, line)) includes.push_back({file, m[1]});
    }
    return includes;
}

TEST(FolderIncludesTest, EveryIncludeUnderSrcKeepsTheTable) {
    const fs::path root = KLONDIKE_SOURCE_TREE;
    const auto includes = ReadIncludes(root);
    // Guards the reading itself: a tree read as empty would pass whatever the folders do.
    ASSERT_TRUE(std::any_of(includes.begin(), includes.end(),
                            [](const Include& i) { return i.file == "app/main.cpp" && i.target == "app"; }));
    for (const auto& fault : Faults(includes, AllowedEdges())) ADD_FAILURE() << fault;
}

TEST(FolderIncludesTest, EveryFolderOfTheTreeHasAnEntry) {
    std::set<std::string> known;
    for (const auto& r : AllowedEdges()) known.insert(r.folder);
    for (const auto& entry : fs::directory_iterator(KLONDIKE_SOURCE_TREE))
        if (entry.is_directory()) {
            EXPECT_TRUE(known.contains(entry.path().filename().string())) << entry.path();
        }
}

TEST(FolderIncludesTest, TheNamedExceptionsExist) {
    // An exception whose file is gone or no longer makes the call would silently widen nothing
    // today but allow the edge again tomorrow.
    const auto includes = ReadIncludes(KLONDIKE_SOURCE_TREE);
    for (const auto& e : NamedExceptions())
        EXPECT_TRUE(std::any_of(includes.begin(), includes.end(),
                                [&](const Include& i) { return i.file == e.file && i.target == e.target; }))
            << e.file << " no longer includes " << e.target << "/";
}

// The folders a README allows in its sentence "May include: ...", in words the reader sees.
std::set<std::string> ReadmeAllows(const fs::path& readme, const std::set<std::string>& otherFolders) {
    std::ifstream in(readme);
    std::string text, line;
    while (std::getline(in, line)) text += line + " ";
    const auto start = text.find("May include:");
    if (start == std::string::npos) return {"(no \"May include:\" in " + readme.string() + ")"};
    const auto end = text.find(". ", start);
    const std::string sentence = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (sentence.find("every other folder") != std::string::npos) return otherFolders;
    static const std::regex folder("`([a-z]+)/`");
    std::set<std::string> allowed;
    for (std::sregex_iterator it(sentence.begin(), sentence.end(), folder), last; it != last; ++it)
        allowed.insert((*it)[1]);
    return allowed;
}

TEST(FolderIncludesTest, EachReadmeSaysWhatTheTableAllows) {
    for (const auto& rule : AllowedEdges()) {
        std::set<std::string> others;
        for (const auto& r : AllowedEdges())
            if (r.folder != rule.folder) others.insert(r.folder);
        const fs::path readme = fs::path(KLONDIKE_SOURCE_TREE) / rule.folder / "README.md";
        EXPECT_EQ(ReadmeAllows(readme, others), rule.mayInclude) << readme;
    }
}

struct FaultCase {
    const char* name;
    std::vector<Include> includes;
    std::vector<std::string> faults;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class FolderFaultsTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FolderFaultsTest, FindsEachFault) {
    static const std::vector<FolderRule> rules{
        {"low", {}},
        {"mid", {"low"}},
        {"ui", {"low", "mid"}},
        {"play", {"low", "mid", "ui"}},
        {"loopy", {"low", "loopy2"}},
        {"loopy2", {"loopy"}},
    };
    EXPECT_EQ(Faults(GetParam().includes, rules), GetParam().faults);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderFaultsTest,
    ::testing::Values(
        FaultCase{"downward and own-folder includes pass", {{"mid/A.cpp", "low"}, {"mid/A.cpp", "mid"}}, {}},
        FaultCase{"an upward include", {{"low/A.cpp", "mid"}}, {"low/A.cpp: low may not include mid/"}},
        FaultCase{"a folder the table does not know",
                  {{"extra/A.cpp", "low"}, {"mid/B.h", "extra"}},
                  {"extra/A.cpp: folder 'extra' has no entry in the table",
                   "mid/B.h: includes 'extra/', which has no entry in the table"}},
        FaultCase{"the layout may call the controller", {{"ui/UILayout.cpp", "play"}, {"play/C.cpp", "ui"}}, {}},
        FaultCase{"no other ui file may",
                  {{"ui/Other.cpp", "play"}, {"play/C.cpp", "ui"}},
                  {"ui/Other.cpp: ui may not include play/", "folder loop: play -> ui -> play"}},
        FaultCase{"a loop the table allows",
                  {{"loopy/A.cpp", "loopy2"}, {"loopy2/B.cpp", "loopy"}},
                  {"folder loop: loopy -> loopy2 -> loopy"}}),
    testcase::ReadableName{});

}  // namespace
