/*
 * Reads deal text into checked entries, writes entries back as text, and re-solves a sample of a
 * file's deals. Verification starts with the parser, so only well-formed deals reach the solver,
 * and each solution found is then replayed on the game model. Parse faults and solving faults
 * share one error list, parse faults first. Worker threads draw indexes from one atomic counter
 * and write to separate fault strings, which are merged once the threads have finished.
 */
#include "solver/DealFile.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "solver/GameModel.h"

namespace solver {
namespace {

std::optional<int> ParseLevelName(const std::string& name) {
    // Only the plain decimal form: the game looks levels up by exactly that text.
    if (name.empty() || name.size() > 2) return std::nullopt;
    if (!std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    // "0" is a level but "07" is not, so no two names can mean the same level.
    if (name.size() == 2 && name[0] == '0') return std::nullopt;
    // Only one or two digits get this far, so stoi cannot throw or overflow.
    int level = std::stoi(name);
    if (level >= LevelCount) return std::nullopt;
    return level;
}

std::string Where(const std::string& level, size_t position) {
    return "level \"" + level + "\", deal " + std::to_string(position);
}

}  // namespace

std::string DealLabel(const DealEntry& deal) {
    return "level " + std::to_string(deal.level) + ", deal " + std::to_string(deal.position) + " (Id " +
           std::to_string(deal.id) + ")";
}

ParsedDealFile ParseDealFile(std::string_view text) {
    ParsedDealFile out;
    // With exceptions off, malformed text gives a discarded value, which has to be tested before
    // the root is used.
    nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        out.errors.push_back("the file is not valid JSON");
        return out;
    }
    if (!root.is_object()) {
        out.errors.push_back("the file is not a JSON object of levels");
        return out;
    }
    // One set serves the whole file, so an Id repeated in another level is a fault too.
    std::set<long long> ids;
    for (auto& [name, deals] : root.items()) {
        std::optional<int> level = ParseLevelName(name);
        if (!level) {
            out.errors.push_back("level name \"" + name + "\" is not a number from 0 to 17");
            continue;
        }
        if (!deals.is_array()) {
            out.errors.push_back("level \"" + name + "\" is not an array of deals");
            continue;
        }
        for (size_t position = 0; position < deals.size(); ++position) {
            const nlohmann::json& deal = deals[position];
            std::string where = Where(name, position);
            if (deal.is_array() && !deal.empty() && deal[0].is_number_integer()) where += " (Id " + deal[0].dump() + ")";
            if (!deal.is_array() || deal.size() != CardCount + 1) {
                out.errors.push_back(where + ": a deal must be an array of 53 integers");
                continue;
            }
            if (!std::all_of(deal.begin(), deal.end(), [](const nlohmann::json& v) { return v.is_number_integer(); })) {
                out.errors.push_back(where + ": a deal must be an array of 53 integers");
                continue;
            }
            // An unsigned value too large for an Id becomes -1 before any signed conversion, so
            // the range check below refuses it; the message still shows the original number
            // through dump.
            long long id = deal[0].is_number_unsigned() && deal[0].get<unsigned long long>() > INT32_MAX
                               ? -1
                               : deal[0].get<long long>();
            if (id < 1 || id > INT32_MAX) {
                out.errors.push_back(where + ": Id " + deal[0].dump() + " is not a positive integer");
                continue;
            }
            DealEntry entry;
            entry.level = *level;
            entry.id = static_cast<int>(id);
            entry.position = position;
            // One bit per card index. 52 values within 0..51 and without a repeat must be the
            // whole pack, so no separate test for missing cards is needed.
            uint64_t seen = 0;
            std::string fault;
            for (int i = 0; i < CardCount && fault.empty(); ++i) {
                const nlohmann::json& v = deal[i + 1];
                // Values above 1000 are far outside the card range, so they too become -1 ahead of
                // the signed conversion.
                long long card = v.is_number_unsigned() && v.get<unsigned long long>() > 1000 ? -1 : v.get<long long>();
                if (card < 0 || card >= CardCount)
                    fault = "card index " + v.dump() + " at deal position " + std::to_string(i) + " is outside 0..51";
                else if (seen >> card & 1)
                    fault = "card index " + std::to_string(card) + " appears twice";
                else {
                    seen |= 1ULL << card;
                    entry.cards[i] = static_cast<uint8_t>(card);
                }
            }
            if (!fault.empty()) {
                out.errors.push_back(where + ": " + fault);
                continue;
            }
            // The Id is recorded only after the cards have passed, so a deal refused for its cards
            // does not block a later deal with the same Id.
            if (!ids.insert(id).second) {
                out.errors.push_back(where + ": Id " + std::to_string(id) + " is used by an earlier deal");
                continue;
            }
            out.deals.push_back(entry);
        }
    }
    return out;
}

// A level's name is its index in the outer vector; the level and position stored in an entry are
// not consulted. An empty level is still written, as "[]", so the levels after it keep their
// numbers.
std::string WriteDealFile(const std::vector<std::vector<DealEntry>>& levels) {
    // One deal per line keeps the file readable and its changes reviewable.
    std::string out = "{\n";
    for (size_t level = 0; level < levels.size(); ++level) {
        out += '"';
        out += std::to_string(level);
        out += "\": [";
        const auto& deals = levels[level];
        for (size_t i = 0; i < deals.size(); ++i) {
            out += i ? ",\n[" : "\n[";
            out += std::to_string(deals[i].id);
            for (uint8_t card : deals[i].cards) {
                out += ',';
                out += std::to_string(card);
            }
            out += "]";
        }
        out += deals.empty() ? "]" : "\n]";
        out += level + 1 < levels.size() ? ",\n" : "\n";
    }
    out += "}\n";
    return out;
}

std::optional<GameType> GameTypeFromFileName(std::string_view name) {
    // Only the last path component counts, so a directory called "OneOnOne" cannot decide the
    // type. Either kind of slash ends a directory.
    size_t slash = name.find_last_of("/\\");
    std::string_view base = slash == std::string_view::npos ? name : name.substr(slash + 1);
    if (base.find("ThreeOnThree") != std::string_view::npos) return GameType::ThreeOnThree;
    if (base.find("OneOnThree") != std::string_view::npos) return GameType::OneOnThree;
    if (base.find("OneOnOne") != std::string_view::npos) return GameType::OneOnOne;
    return std::nullopt;
}

VerifyReport VerifyDealFile(std::string_view text, const VerifyOptions& options) {
    VerifyReport report;
    ParsedDealFile parsed = ParseDealFile(text);
    report.errors = parsed.errors;
    report.deals = parsed.deals.size();

    // These pointers refer to elements of parsed.deals, which must stay unchanged until the
    // workers are done.
    std::vector<const DealEntry*> sample;
    // A step of 0 would keep the loop below from advancing, so it counts as 1. With a step of 3
    // and 8 deals, deals 0, 3 and 6 are checked.
    size_t every = std::max<size_t>(1, options.sampleEvery);
    for (size_t i = 0; i < parsed.deals.size(); i += every) sample.push_back(&parsed.deals[i]);
    report.checked = sample.size();

    const GameRules rules{options.type, /*threePasses=*/true};
    // Each sampled deal has its own string, so threads need no lock, and the report keeps the
    // sample order whichever thread finishes first.
    std::vector<std::string> faults(sample.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        Solver solver(rules);
        // The atomic increment gives each index to one thread only; a thread stops at its first
        // index past the end.
        for (size_t i; (i = next++) < sample.size();) {
            const DealEntry& deal = *sample[i];
            SolveResult result = solver.Solve(deal.cards, options.limits);
            if (result.verdict != Verdict::Winnable) {
                faults[i] = DealLabel(deal) + ": " + VerdictName(result.verdict) + " within three passes";
                continue;
            }
            ReplayResult replay = Replay(deal.cards, rules, result.solution);
            if (!replay.won)
                faults[i] = DealLabel(deal) + ": the solution does not replay to a win (step " +
                            std::to_string(replay.failedStep) + ": " + replay.error + ")";
        }
    };
    // The calling thread works too, so the loop below starts one thread fewer than this count;
    // with 1 it starts none.
    int threads = std::clamp(options.threads, 1, 64);
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    // Joining comes before the faults are read, as a worker may still be writing its string until
    // then.
    for (auto& t : pool) t.join();
    for (auto& f : faults)
        if (!f.empty()) report.errors.push_back(f);
    return report;
}

}  // namespace solver
