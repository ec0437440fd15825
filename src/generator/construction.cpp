/*
 * Generates puzzle positions backwards from their solution. MakeBlueprint turns a request into a
 * plan: chain steps, each made of colour groups plus a count of garbage blobs, and a RestPlan for
 * what the chain leaves behind. Construct lays the rest low, then inserts the steps from the last
 * link down to the first. After each step, EraseSet must show that exactly that step's blobs would
 * erase. Construct then takes pairs back off the column tops, recording how each would be dropped,
 * and reverses that list into play order. ConstructDrops instead makes an unplanned start with
 * random pairs.
 */
#include "generator/construction.h"

#include <algorithm>
#include <utility>

namespace zeka::generator {

namespace {

// The smallest group that erases, used both by EraseSet and as the default group size in
// blueprints.
constexpr int kEraseSize = 4;
constexpr int kMaxLayoutHeight = kMaxGenerateHeight;
// Retry limits: kGroupTries for placing one group or garbage blob, kStepTries for laying a whole
// step, kPairTries for finding the last pair.
constexpr int kGroupTries = 60;
constexpr int kStepTries = 40;
constexpr int kPairTries = 12;
// Groups laid by the blueprints: at most this many blobs each.
constexpr int kLargestGroup = 6;

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

// Level 0 is the bottom of a column; back() is its top.
int Height(const Layout& layout, int column) {
    return static_cast<int>(layout[Index(column)].size());
}

// Returns nullptr outside the field or above the column's top, so neighbour scans need no bounds
// checks of their own.
const Blob* BlobAt(const Layout& layout, int column, int level) {
    if (column < 0 || column >= kColumns || level < 0 || level >= Height(layout, column))
        return nullptr;
    return &layout[Index(column)][Index(level)];
}

// The colour codes form one contiguous range, Red through Purple; garbage and blank fall outside
// it.
bool IsColour(CellCode code) {
    return code >= Cell::Red && code <= Cell::Purple;
}

std::vector<CellCode> ChosenColours(const GenerateRequest& request) {
    // Index i of request.Colours selects cell code i + 1; the result is empty when no colour is
    // chosen.
    std::vector<CellCode> colours;
    for (int i = 0; i < kRandomColours; ++i) {
        if (request.Colours[i])
            colours.push_back(static_cast<CellCode>(i + 1));
    }
    return colours;
}

CellCode PickColour(const std::vector<CellCode>& colours, Random& random, CellCode avoid) {
    // Tries up to eight random draws that differ from `avoid`. After that it takes the front
    // colour, or the back one if the front equals `avoid`. With the single colour {Red} and avoid
    // Red, Red is still returned. `colours` must not be empty.
    for (int tries = 0; tries < 8; ++tries) {
        const CellCode colour = colours[Index(random.Below(static_cast<int>(colours.size())))];
        if (colour != avoid)
            return colour;
    }
    return colours.front() != avoid ? colours.front() : colours.back();
}

// Splits `total` into `parts` sizes of at least `least` each, at most kLargestGroup where
// that is possible.
std::vector<int> SplitSizes(int total, int parts, int least, Random& random) {
    // Every part starts at `least`, and the remainder is handed out one blob at a time to random
    // parts. A part already at kLargestGroup is skipped unless all parts are there. Example: total
    // 10, parts 2, least 4 leaves 2 to hand out, giving {5,5}, {6,4} or {4,6}. When total equals
    // least * parts, nothing is added.
    std::vector<int> sizes(Index(parts), least);
    int left = total - least * parts;
    while (left > 0) {
        const int part = random.Below(parts);
        int& size = sizes[Index(part)];
        if (size < kLargestGroup ||
            std::all_of(sizes.begin(), sizes.end(), [](int s) { return s >= kLargestGroup; })) {
            ++size;
            --left;
        }
    }
    return sizes;
}

// Groups that together hold `total` blobs, each of four or more.
std::vector<GroupPlan> GroupsOf(int total, const std::vector<CellCode>& colours, Random& random) {
    // most is how many groups of four fit; least is how many groups of at most six are needed.
    // Example: total 13 gives most 3 and least 3, so three groups such as {4,5,4}. Neighbouring
    // groups are kept to different colours where PickColour can manage it.
    const int most = std::max(1, total / kEraseSize);
    const int least = std::max(1, (total + kLargestGroup - 1) / kLargestGroup);
    const int parts = random.Between(std::min(least, most), most);
    std::vector<GroupPlan> groups;
    CellCode previous = Cell::Blank;
    for (int size : SplitSizes(total, parts, kEraseSize, random)) {
        previous = PickColour(colours, random, previous);
        groups.push_back({previous, size});
    }
    return groups;
}

// Defaults to the smallest erasing size.
StepPlan SingleGroup(CellCode colour, int size = kEraseSize) {
    StepPlan step;
    step.Groups.push_back({colour, size});
    return step;
}

// Links of a plain chain for M moves: enough groups that every pair blob can belong to one.
int LinksFor(int moves, Random& random) {
    // least is ceil(2 * moves / 4), enough four-blob groups to absorb both blobs of every pair.
    // The draw lies between max(least, moves - 1) and max(least + 1, moves). Example: 5 moves
    // gives least 3, so 4 or 5 links.
    const int least = std::max(1, (2 * moves + kEraseSize - 1) / kEraseSize);
    return random.Between(std::max(least, moves - 1), std::max(least + 1, moves));
}

// A chain of `links` single groups of colours from `colours`, no two in a row alike.
std::vector<StepPlan> PlainChain(int links, const std::vector<CellCode>& colours, Random& random) {
    std::vector<StepPlan> steps;
    CellCode previous = Cell::Blank;
    for (int link = 0; link < links; ++link) {
        previous = PickColour(colours, random, previous);
        steps.push_back(SingleGroup(previous));
    }
    return steps;
}

// Puts `special` in as step `at` (0-based) of a plain chain around it, so that the chain
// is at least `least` links long. A step of more than two groups cannot be the first: the
// last pair completes the first step's groups, one blob each at most.
std::vector<StepPlan> ChainAround(StepPlan special, int moves, const std::vector<CellCode>& colours,
                                  Random& random) {
    // The plain part has links - 1 steps. Inserting `special` at a position from `first` through
    // links - 1 (the end) gives exactly `links` steps. A special step with three or more groups
    // gets at least two links and never takes position 0.
    const int groups = static_cast<int>(special.Groups.size());
    int links = LinksFor(moves, random);
    if (groups > 2)
        links = std::max(links, 2);
    std::vector<StepPlan> steps = PlainChain(links - 1, colours, random);
    const int first = groups > 2 ? 1 : 0;
    const int at = random.Between(first, links - 1);
    steps.insert(steps.begin() + at, std::move(special));
    return steps;
}

// Each garbage blob goes to a step drawn on its own, so one step may receive several.
void AddGarbage(std::vector<StepPlan>& steps, int garbage, Random& random) {
    for (int i = 0; i < garbage; ++i)
        ++steps[Index(random.Below(static_cast<int>(steps.size())))].Garbage;
}

// Draws from 0 up to min(6, 2 * Height - 4). Example: Height 3 gives 0..2; Height 2 or less gives
// only 0.
int RestBlobsFor(const GenerateRequest& request, Random& random) {
    return random.Between(0, std::max(0, std::min(6, request.Height * 2 - 4)));
}

}  // namespace

Blueprint MakeBlueprint(const GenerateRequest& request, Random& random) {
    // The rest defaults are set first; the cases below override them where a quest needs control
    // over what is left. What QuestNum counts depends on Kind.
    const std::vector<CellCode> colours = ChosenColours(request);
    const int moves = request.Moves;
    const int number = request.QuestNum;
    Blueprint blueprint;
    RestPlan& rest = blueprint.Rest;
    rest.Allowed = request.Colours;
    rest.Blobs = RestBlobsFor(request, random);
    if (request.Garbage)
        rest.Garbage = random.Between(0, 3);

    switch (request.Kind) {
        case QuestKind::Chains: {
            // One single-group step per link, so QuestNum is the chain length.
            blueprint.Steps = PlainChain(number, colours, random);
            break;
        }
        // All QuestNum blobs erase in one special step, split into groups of four to six.
        case QuestKind::EraseAtOnce: {
            StepPlan special;
            special.Groups = GroupsOf(number, colours, random);
            blueprint.Steps = ChainAround(std::move(special), moves, colours, random);
            break;
        }
        // Each group becomes its own step. With 30% chance it joins the previous step instead, but
        // only when that step holds one group of a different colour, so a step never holds more
        // than two groups.
        case QuestKind::EraseCount: {
            // Every colour blob erased counts: the chain's groups hold exactly N.
            const std::vector<GroupPlan> groups = GroupsOf(number, colours, random);
            for (const GroupPlan& group : groups) {
                StepPlan step;
                step.Groups.push_back(group);
                if (!blueprint.Steps.empty() && random.Chance(30) &&
                    blueprint.Steps.back().Groups.size() < 2 &&
                    blueprint.Steps.back().Groups.back().Colour != group.Colour)
                    blueprint.Steps.back().Groups.push_back(group);
                else
                    blueprint.Steps.push_back(step);
            }
            break;
        }
        // ColoursAtOnce removes each drawn colour from the pool, so its groups all differ and
        // QuestNum cannot exceed the chosen colours. PlacesAtOnce may repeat colours. Every group
        // has the minimal erasing size.
        case QuestKind::ColoursAtOnce:
        case QuestKind::PlacesAtOnce: {
            StepPlan special;
            std::vector<CellCode> pool = colours;
            for (int i = 0; i < number; ++i) {
                CellCode colour;
                if (request.Kind == QuestKind::ColoursAtOnce) {
                    const int pick = random.Below(static_cast<int>(pool.size()));
                    colour = pool[Index(pick)];
                    pool.erase(pool.begin() + pick);
                } else {
                    colour = PickColour(colours, random, Cell::Blank);
                }
                special.Groups.push_back({colour, kEraseSize});
            }
            blueprint.Steps = ChainAround(std::move(special), moves, colours, random);
            break;
        }
        // The rest is emptied, so the chain must clear the whole field; garbage may appear only
        // inside steps.
        case QuestKind::EraseAll: {
            rest.Blobs = 0;
            rest.Garbage = 0;
            blueprint.Steps = PlainChain(LinksFor(moves, random), colours, random);
            if (request.Garbage)
                AddGarbage(blueprint.Steps, random.Between(0, 2), random);
            break;
        }
        case QuestKind::EraseColourCount: {
            // Here QuestCol holds a cell code; the code just past the last colour stands for
            // garbage.
            const auto colour = static_cast<CellCode>(request.QuestCol);
            if (colour == kRandomColours + 1) {
                // Garbage: N garbage blobs beside the chain's groups, none in the rest.
                rest.Garbage = 0;
                blueprint.Steps = PlainChain(LinksFor(moves, random), colours, random);
                AddGarbage(blueprint.Steps, number, random);
                break;
            }
            std::vector<CellCode> others;
            for (CellCode c : colours) {
                if (c != colour)
                    others.push_back(c);
            }
            // The quest colour's N blobs form N / 5 groups (at least one) of four or more.
            // Example: N 12 gives two groups, and the cap of six makes them {6,6}.
            std::vector<StepPlan> steps;
            for (int size :
                 SplitSizes(number, std::max(1, number / (kEraseSize + 1)), kEraseSize, random)) {
                steps.push_back(SingleGroup(colour, size));
            }
            // Adds zero or one single group of another colour, at any position including the end.
            const int extra = random.Between(0, 1);
            for (int i = 0; i < extra; ++i) {
                const auto at =
                    static_cast<std::ptrdiff_t>(random.Below(static_cast<int>(steps.size()) + 1));
                steps.insert(steps.begin() + at, SingleGroup(PickColour(others, random, 0)));
            }
            blueprint.Steps = std::move(steps);
            break;
        }
        case QuestKind::LeaveCount: {
            // The rest holds QuestNum blobs in all; when garbage is on, up to min(QuestNum, 3) of
            // them are garbage and the colour count shrinks by as many.
            rest.Blobs = number;
            rest.Garbage = request.Garbage ? random.Between(0, std::min(number, 3)) : 0;
            rest.Blobs -= rest.Garbage;
            blueprint.Steps = PlainChain(LinksFor(moves, random), colours, random);
            break;
        }
        case QuestKind::LeaveColourCount: {
            const auto colour = static_cast<CellCode>(request.QuestCol);
            // Garbage variant: the rest keeps exactly QuestNum garbage blobs, and one or two more
            // sit in the steps so they are erased with the chain.
            if (colour == kRandomColours + 1) {
                rest.Garbage = number;
                blueprint.Steps = PlainChain(LinksFor(moves, random), colours, random);
                AddGarbage(blueprint.Steps, random.Between(1, 2), random);
                break;
            }
            // LayRest lays exactly ExactCount blobs of this colour and leaves it out of the
            // randomly coloured ones. Raising Blobs keeps half the drawn rest as other colours.
            rest.Exact = colour;
            rest.ExactCount = number;
            rest.Blobs = number + rest.Blobs / 2;
            blueprint.Steps = PlainChain(LinksFor(moves, random), colours, random);
            // One of the groups is of that colour, so its count changes with the chain.
            blueprint.Steps[Index(random.Below(static_cast<int>(blueprint.Steps.size())))]
                .Groups.front()
                .Colour = colour;
            break;
        }
        case QuestKind::Connect: {
            // A single group of QuestNum blobs, never fewer than the erasing size.
            const int size = std::max(number, kEraseSize);
            StepPlan special;
            special.Groups.push_back({PickColour(colours, random, 0), size});
            blueprint.Steps = ChainAround(std::move(special), moves, colours, random);
            break;
        }
        case QuestKind::EraseColours: {
            // Every blob of the mask's colours goes with the chain; the rest holds none.
            std::vector<CellCode> masked;
            // Bit i of QuestCol for i below kRandomColours selects colour code i + 1; each
            // selected colour is barred from the rest.
            for (int i = 0; i < kRandomColours; ++i) {
                if ((request.QuestCol >> i) & 1) {
                    masked.push_back(static_cast<CellCode>(i + 1));
                    rest.Allowed[i] = false;
                }
            }
            if (std::none_of(rest.Allowed.begin(), rest.Allowed.end(), [](bool b) { return b; }))
                rest.Blobs = 0;
            // The bit just past the colour bits selects garbage: the rest then holds none, and one
            // or two garbage blobs go into the steps.
            const bool garbage = ((request.QuestCol >> kRandomColours) & 1) != 0;
            if (garbage)
                rest.Garbage = 0;
            std::vector<StepPlan> steps = PlainChain(LinksFor(moves, random), colours, random);
            // Each masked colour takes over one step's first group, recolouring existing steps
            // first and appending a step when the chain is shorter than the mask.
            for (std::size_t i = 0; i < masked.size(); ++i) {
                if (i < steps.size())
                    steps[i].Groups.front().Colour = masked[i];
                else
                    steps.push_back(SingleGroup(masked[i]));
            }
            // Swaps every step with a random position so the masked colours are not bunched at the
            // front.
            for (std::size_t i = 0; i < steps.size(); ++i) {
                std::swap(steps[i], steps[Index(random.Below(static_cast<int>(steps.size())))]);
            }
            if (garbage)
                AddGarbage(steps, random.Between(1, 2), random);
            blueprint.Steps = std::move(steps);
            break;
        }
        default:
            break;
    }
    return blueprint;
}

// Models the erase rule. The fill walks each unseen colour blob's connected same-code group with
// an explicit stack, moving one column or one level at a time. Groups of kEraseSize or more are
// marked, and so is any garbage orthogonally beside a marked blob. Garbage never starts a group
// because IsColour rejects it. The result has the same shape as the layout.
std::array<std::vector<bool>, kColumns> EraseSet(const Layout& layout) {
    std::array<std::vector<bool>, kColumns> erased;
    std::array<std::vector<bool>, kColumns> seen;
    for (int column = 0; column < kColumns; ++column) {
        erased[Index(column)].assign(layout[Index(column)].size(), false);
        seen[Index(column)].assign(layout[Index(column)].size(), false);
    }
    std::vector<std::pair<int, int>> group;
    std::vector<std::pair<int, int>> stack;
    constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int column = 0; column < kColumns; ++column) {
        for (int level = 0; level < Height(layout, column); ++level) {
            const CellCode code = layout[Index(column)][Index(level)].Code;
            if (!IsColour(code) || seen[Index(column)][Index(level)])
                continue;
            group.clear();
            stack.assign(1, {column, level});
            seen[Index(column)][Index(level)] = true;
            while (!stack.empty()) {
                const auto [c, l] = stack.back();
                stack.pop_back();
                group.emplace_back(c, l);
                for (const auto& step : kSteps) {
                    const int nc = c + step[0];
                    const int nl = l + step[1];
                    const Blob* blob = BlobAt(layout, nc, nl);
                    if (blob == nullptr || blob->Code != code || seen[Index(nc)][Index(nl)])
                        continue;
                    seen[Index(nc)][Index(nl)] = true;
                    stack.emplace_back(nc, nl);
                }
            }
            if (static_cast<int>(group.size()) < kEraseSize)
                continue;
            for (const auto& [c, l] : group) {
                erased[Index(c)][Index(l)] = true;
                for (const auto& step : kSteps) {
                    const Blob* blob = BlobAt(layout, c + step[0], l + step[1]);
                    if (blob != nullptr && blob->Code == Cell::Garbage)
                        erased[Index(c + step[0])][Index(l + step[1])] = true;
                }
            }
        }
    }
    return erased;
}

// True when EraseSet marks at least one blob.
bool AnyErase(const Layout& layout) {
    for (const std::vector<bool>& column : EraseSet(layout)) {
        if (std::find(column.begin(), column.end(), true) != column.end())
            return true;
    }
    return false;
}

namespace {

int TallestColumn(const Layout& layout) {
    int tallest = 0;
    for (int column = 0; column < kColumns; ++column)
        tallest = std::max(tallest, Height(layout, column));
    return tallest;
}

// Whether the blob at (column, level) has a neighbour of `code` that is not part of the
// step being laid.
int CountOf(const Layout& layout, CellCode code) {
    // Counts every blob whose code equals `code`, across all columns.
    int count = 0;
    for (const auto& column : layout)
        count += static_cast<int>(std::count_if(column.begin(), column.end(),
                                                [code](const Blob& b) { return b.Code == code; }));
    return count;
}

// Largest group of `code` that the blob at (column, level) belongs to, counting only up to
// a small limit.
int GroupSizeAt(const Layout& layout, int column, int level) {
    // Counts the whole connected same-colour group containing the start blob, itself included. It
    // returns 0 for an empty cell or a non-colour blob. `seen` is searched linearly, which suits
    // the small groups LayRest checks.
    const Blob* start = BlobAt(layout, column, level);
    if (start == nullptr || !IsColour(start->Code))
        return 0;
    std::vector<std::pair<int, int>> seen{{column, level}};
    std::vector<std::pair<int, int>> stack{{column, level}};
    constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    while (!stack.empty()) {
        const auto [c, l] = stack.back();
        stack.pop_back();
        for (const auto& step : kSteps) {
            const int nc = c + step[0];
            const int nl = l + step[1];
            const Blob* blob = BlobAt(layout, nc, nl);
            if (blob == nullptr || blob->Code != start->Code ||
                std::find(seen.begin(), seen.end(), std::pair{nc, nl}) != seen.end())
                continue;
            seen.emplace_back(nc, nl);
            stack.emplace_back(nc, nl);
        }
    }
    return static_cast<int>(seen.size());
}

// What the chain leaves: colour blobs in small groups (two at most) and garbage, low.
std::optional<Layout> LayRest(const RestPlan& rest, int height, Random& random) {
    // Builds the list to lay: garbage first, then the exact colour's blobs, then Blank
    // placeholders that get a colour only when placed. Rest blobs carry step 0, which Removals
    // weighs below chain blobs. Any blob that finds no place within 30 tries makes the whole rest
    // fail.
    Layout layout;
    std::vector<CellCode> allowed;
    for (int i = 0; i < kRandomColours; ++i) {
        if (rest.Allowed[i] && static_cast<CellCode>(i + 1) != rest.Exact)
            allowed.push_back(static_cast<CellCode>(i + 1));
    }
    // Clamped to 1..kMaxLayoutHeight, so a zero or negative height still allows one level.
    const int restHeight = std::max(1, std::min(height, kMaxLayoutHeight));
    std::vector<CellCode> blobs;
    for (int i = 0; i < rest.Garbage; ++i)
        blobs.push_back(Cell::Garbage);
    const int exact = rest.Exact != Cell::Blank ? rest.ExactCount : 0;
    for (int i = 0; i < exact; ++i)
        blobs.push_back(rest.Exact);
    // No placeholders are queued when no colour is allowed, so the draw below never indexes an
    // empty list.
    const int others = allowed.empty() ? 0 : std::max(0, rest.Blobs - exact);
    for (int i = 0; i < others; ++i)
        blobs.push_back(Cell::Blank);  // a colour drawn when it is laid
    for (CellCode code : blobs) {
        bool laid = false;
        for (int tries = 0; tries < 30 && !laid; ++tries) {
            int column = random.Below(kColumns);
            // Lower columns first, so that the rest lies flat.
            const int other = random.Below(kColumns);
            if (Height(layout, other) < Height(layout, column))
                column = other;
            if (Height(layout, column) >= restHeight)
                continue;
            CellCode colour = code;
            if (colour == Cell::Blank)
                colour = allowed[Index(random.Below(static_cast<int>(allowed.size())))];
            layout[Index(column)].push_back({colour, 0});
            // A new colour blob that would join a group of three or more is taken back, so rest
            // groups stay at two blobs at most. Garbage is not checked.
            if (IsColour(colour) && GroupSizeAt(layout, column, Height(layout, column) - 1) > 2) {
                layout[Index(column)].pop_back();
                continue;
            }
            laid = true;
        }
        if (!laid)
            return std::nullopt;
    }
    return layout;
}

// Puts one group of `group.Size` blobs into the layout, in up to three neighbouring
// columns, each column's part a run inserted at some level (what stood there and above
// moves up). The run of the first column goes in under a blob of step `step + 1` when
// there is one, so that erasing this group drops that blob.
bool InsertGroup(Layout& layout, const GroupPlan& group, int step, bool onTop, Random& random) {
    // The group spans 1..min(3, size) columns with at least one blob each, and the remainder is
    // spread at random. Example: size 5 over width 2 starts {1,1} and may end {3,2}. A column part
    // over four makes the attempt fail.
    const int size = group.Size;
    const int width = random.Between(1, std::min(3, size));
    std::vector<int> counts(Index(width), 1);
    for (int left = size - width; left > 0; --left)
        ++counts[Index(random.Below(width))];
    if (*std::max_element(counts.begin(), counts.end()) > 4)
        return false;

    // The anchor column: under the next step's blobs where there are any.
    std::vector<std::pair<int, int>> anchors;  // column, lowest level of a next-step blob
    // Records, for each column, the lowest blob of the next step.
    for (int column = 0; column < kColumns; ++column) {
        for (int level = 0; level < Height(layout, column); ++level) {
            if (layout[Index(column)][Index(level)].Step == step + 1) {
                anchors.emplace_back(column, level);
                break;
            }
        }
    }
    int anchorColumn;
    int anchorLevel;
    // Inserting at that blob's level pushes it up; one level lower also lifts it along with the
    // blob beneath. Either way, erasing this group drops it. With no next-step blob, or onTop, a
    // random column is used, either at its top or at any level up to its height.
    if (!anchors.empty() && !onTop) {
        const auto& [column, level] =
            anchors[Index(random.Below(static_cast<int>(anchors.size())))];
        anchorColumn = column;
        anchorLevel = random.Between(std::max(0, level - 1), level);
    } else {
        anchorColumn = random.Below(kColumns);
        anchorLevel =
            onTop ? Height(layout, anchorColumn) : random.Between(0, Height(layout, anchorColumn));
    }
    // anchorPart says which of the group's columns is the anchor column, which fixes firstColumn;
    // a span leaving the field fails.
    const int anchorPart = random.Below(width);
    const int firstColumn = anchorColumn - anchorPart;
    if (firstColumn < 0 || firstColumn + width > kColumns)
        return false;

    std::vector<int> levels(Index(width), 0);
    levels[Index(anchorPart)] = anchorLevel;
    // Chooses a level so the part's run of k blobs overlaps the neighbour part's run and starts no
    // higher than the column's current top, leaving no gap. Example: neighbour at level 2 with 3
    // blobs (2..4) and k = 2 gives lo 1 and hi min(height, 4).
    const auto pickLevel = [&](int part, int neighbour) {
        const int column = firstColumn + part;
        const int k = counts[Index(part)];
        const int lo = std::max(0, levels[Index(neighbour)] - k + 1);
        const int hi = std::min(Height(layout, column),
                                levels[Index(neighbour)] + counts[Index(neighbour)] - 1);
        if (lo > hi)
            return false;
        levels[Index(part)] = random.Between(lo, hi);
        return true;
    };
    // Levels spread rightward from the anchor part and then leftward, each relative to the part
    // already chosen beside it.
    for (int part = anchorPart + 1; part < width; ++part) {
        if (!pickLevel(part, part - 1))
            return false;
    }
    for (int part = anchorPart - 1; part >= 0; --part) {
        if (!pickLevel(part, part + 1))
            return false;
    }
    // A false return may leave earlier columns changed; Construct always passes a copy and
    // discards it on failure.
    for (int part = 0; part < width; ++part) {
        std::vector<Blob>& column = layout[Index(firstColumn + part)];
        if (static_cast<int>(column.size()) + counts[Index(part)] > kMaxLayoutHeight)
            return false;
        column.insert(column.begin() + levels[Index(part)], Index(counts[Index(part)]),
                      Blob{group.Colour, step});
    }
    return true;
}

// Garbage beside a blob of this step: above it or in a neighbouring column at its level.
bool InsertGarbage(Layout& layout, int step, Random& random) {
    // A random colour blob of this step is chosen. Side 0 inserts garbage directly above it; sides
    // 1 and 2 insert at the same level in the left or right column, which must already reach that
    // level. The insert pushes what stood there upward.
    std::vector<std::pair<int, int>> cells;
    for (int column = 0; column < kColumns; ++column) {
        for (int level = 0; level < Height(layout, column); ++level) {
            const Blob& blob = layout[Index(column)][Index(level)];
            if (blob.Step == step && IsColour(blob.Code))
                cells.emplace_back(column, level);
        }
    }
    if (cells.empty())
        return false;
    const auto [column, level] = cells[Index(random.Below(static_cast<int>(cells.size())))];
    int target = column;
    int at = level + 1;
    const int side = random.Below(3);
    if (side > 0) {
        target = column + (side == 1 ? -1 : 1);
        at = level;
        if (target < 0 || target >= kColumns || Height(layout, target) < at)
            return false;
    }
    std::vector<Blob>& cells2 = layout[Index(target)];
    if (static_cast<int>(cells2.size()) >= kMaxLayoutHeight)
        return false;
    cells2.insert(cells2.begin() + at, Blob{Cell::Garbage, step});
    return true;
}

// The step's blobs are exactly what the engine would erase now.
bool ErasesExactlyStep(const Layout& layout, int step) {
    // Every blob of `step` must erase, and no other blob may: not the rest, not later steps, not
    // their garbage.
    const auto erased = EraseSet(layout);
    for (int column = 0; column < kColumns; ++column) {
        for (int level = 0; level < Height(layout, column); ++level) {
            const bool ours = layout[Index(column)][Index(level)].Step == step;
            if (ours != erased[Index(column)][Index(level)])
                return false;
        }
    }
    return true;
}

bool TopIsStep(const Layout& layout, int column, int step) {
    return Height(layout, column) > 0 && layout[Index(column)].back().Step == step;
}

// ColumnB equal to ColumnA means the top two of one column; otherwise ColumnB is ColumnA + 1 and
// each column gives its top.
struct Removal {
    int ColumnA = 0;
    int ColumnB = 0;  // == ColumnA: the top two of one column
};

// Every way to take a pair off the tops, with a weight that favours blobs of the chain.
std::vector<std::pair<Removal, int>> Removals(const Layout& layout) {
    // Weights multiply, so a pair with any garbage gets 0 and is never listed. Chain blobs weigh 4
    // and rest blobs 1: a chain-chain pair weighs 16, a mixed pair 4 and a rest-rest pair 1.
    std::vector<std::pair<Removal, int>> out;
    // Only colour blobs can come in a pair; blobs of the chain are favoured.
    const auto weight = [](const Blob& blob) {
        return !IsColour(blob.Code) ? 0 : blob.Step > 0 ? 4 : 1;
    };
    for (int column = 0; column < kColumns; ++column) {
        const int h = Height(layout, column);
        if (h >= 2) {
            const auto& cells = layout[Index(column)];
            const int w = weight(cells[Index(h - 1)]) * weight(cells[Index(h - 2)]);
            if (w > 0)
                out.push_back({{column, column}, w});
        }
        if (h >= 1 && column + 1 < kColumns && Height(layout, column + 1) >= 1) {
            const int w =
                weight(layout[Index(column)].back()) * weight(layout[Index(column + 1)].back());
            if (w > 0)
                out.push_back({{column, column + 1}, w});
        }
    }
    return out;
}

// Takes the pair off and returns how it is played back.
PlannedPair TakePair(Layout& layout, const Removal& removal, Random& random) {
    // Row numbers fall as levels rise: a blob at level L sits in row kLastVisibleRow - L. Column
    // adds kFirstPlayColumn to the index. For a vertical pair, Row is the pivot's row and DY
    // places the second blob above (-1) or below (+1). For a horizontal pair, Row follows the
    // taller remaining column, and DX points from the pivot column to the other one.
    PlannedPair pair;
    if (removal.ColumnA == removal.ColumnB) {
        std::vector<Blob>& cells = layout[Index(removal.ColumnA)];
        const CellCode top = cells.back().Code;
        cells.pop_back();
        const CellCode below = cells.back().Code;
        cells.pop_back();
        const int belowRow = kLastVisibleRow - static_cast<int>(cells.size());
        pair.Column = removal.ColumnA + kFirstPlayColumn;
        pair.DX = 0;
        if (random.Chance(50)) {
            pair.Lower = below;  // the pivot below, the second above
            pair.Upper = top;
            pair.Row = belowRow;
            pair.DY = -1;
        } else {
            pair.Lower = top;  // the pivot above, the second below
            pair.Upper = below;
            pair.Row = belowRow - 1;
            pair.DY = 1;
        }
        return pair;
    }
    std::vector<Blob>& left = layout[Index(removal.ColumnA)];
    std::vector<Blob>& right = layout[Index(removal.ColumnB)];
    const CellCode leftCode = left.back().Code;
    const CellCode rightCode = right.back().Code;
    left.pop_back();
    right.pop_back();
    const int restRow = kLastVisibleRow - static_cast<int>(std::max(left.size(), right.size()));
    pair.Row = restRow;
    pair.DY = 0;
    if (random.Chance(50)) {
        pair.Column = removal.ColumnA + kFirstPlayColumn;
        pair.DX = 1;
        pair.Lower = leftCode;
        pair.Upper = rightCode;
    } else {
        pair.Column = removal.ColumnB + kFirstPlayColumn;
        pair.DX = -1;
        pair.Lower = rightCode;
        pair.Upper = leftCode;
    }
    return pair;
}

Removal PickRemoval(const std::vector<std::pair<Removal, int>>& choices, Random& random) {
    // Weighted draw: a pick in [0, total) walks the weights. Example: weights 16, 4, 1 give total
    // 21, and pick 18 passes the first, leaving 2, which lands in the second. `choices` must not
    // be empty.
    int total = 0;
    for (const auto& choice : choices)
        total += choice.second;
    int pick = random.Below(total);
    for (const auto& choice : choices) {
        if (pick < choice.second)
            return choice.first;
        pick -= choice.second;
    }
    return choices.back().first;
}

}  // namespace

std::optional<Candidate> Construct(const GenerateRequest& request, const Blueprint& blueprint,
                                   Random& random) {
    // The rest is laid no higher than four levels.
    std::optional<Layout> rest = LayRest(blueprint.Rest, std::min(request.Height, 4), random);
    if (!rest)
        return std::nullopt;
    Layout layout = *rest;
    const int links = static_cast<int>(blueprint.Steps.size());
    // Steps are laid from the last link down to the first, so each earlier step can slide in under
    // blobs of the step after it. Each try works on a copy: a step is kept only if it erases
    // exactly itself and, for step 1, tops at least one column.
    for (int step = links; step >= 1; --step) {
        const StepPlan& plan = blueprint.Steps[Index(step - 1)];
        bool laid = false;
        for (int tries = 0; tries < kStepTries && !laid; ++tries) {
            Layout trial = layout;
            bool ok = true;
            for (std::size_t g = 0; g < plan.Groups.size() && ok; ++g) {
                // The first step's first group reaches a column top: the last pair
                // completes it.
                const bool onTop = step == 1 && g == 0 && random.Chance(50);
                ok = false;
                for (int t = 0; t < kGroupTries && !ok; ++t) {
                    Layout attempt = trial;
                    if (InsertGroup(attempt, plan.Groups[g], step, onTop, random)) {
                        trial = std::move(attempt);
                        ok = true;
                    }
                }
            }
            for (int g = 0; g < plan.Garbage && ok; ++g) {
                ok = false;
                for (int t = 0; t < kGroupTries && !ok; ++t) {
                    Layout attempt = trial;
                    if (InsertGarbage(attempt, step, random)) {
                        trial = std::move(attempt);
                        ok = true;
                    }
                }
            }
            if (!ok || !ErasesExactlyStep(trial, step))
                continue;
            if (step == 1) {
                bool reachable = false;
                for (int column = 0; column < kColumns; ++column)
                    reachable = reachable || TopIsStep(trial, column, 1);
                if (!reachable)
                    continue;
            }
            layout = std::move(trial);
            laid = true;
        }
        if (!laid)
            return std::nullopt;
    }
    // Insertions can push columns above the layout limit.
    if (links > 0 && TallestColumn(layout) > kMaxLayoutHeight)
        return std::nullopt;

    Candidate candidate;
    std::vector<PlannedPair> backwards;
    // The last pair: off a column top of the first step, after which nothing erases.
    if (links > 0) {
        // Only removals touching a column top of step 1 are considered. After taking one, nothing
        // may erase, so the position before the last pair is still and dropping that pair starts
        // the chain.
        std::vector<std::pair<Removal, int>> triggers;
        for (const auto& choice : Removals(layout)) {
            const Removal& r = choice.first;
            if (TopIsStep(layout, r.ColumnA, 1) || TopIsStep(layout, r.ColumnB, 1))
                triggers.push_back(choice);
        }
        bool taken = false;
        for (int tries = 0; tries < kPairTries && !taken && !triggers.empty(); ++tries) {
            Layout trial = layout;
            const PlannedPair pair = TakePair(trial, PickRemoval(triggers, random), random);
            if (AnyErase(trial))
                continue;
            backwards.push_back(pair);
            layout = std::move(trial);
            taken = true;
        }
        if (!taken)
            return std::nullopt;
    }
    // The other pairs off the tops, most recent first.
    while (static_cast<int>(backwards.size()) < request.Moves) {
        // The remaining pairs are taken by weight until Moves pairs exist. The intermediate
        // layouts are not tested for erasing; only the final start is checked below.
        const auto choices = Removals(layout);
        if (choices.empty())
            return std::nullopt;
        backwards.push_back(TakePair(layout, PickRemoval(choices, random), random));
    }
    // The start must fit the requested height and must not erase before any pair is dropped.
    if (TallestColumn(layout) > request.Height || AnyErase(layout))
        return std::nullopt;
    // Every colour of the pairs and the field is one of the chosen ones (a blueprint only
    // draws from them; kept as a guard).
    for (int i = 0; i < kRandomColours; ++i) {
        // Rejects a start that holds a colour the request did not choose.
        if (!request.Colours[i] && CountOf(layout, static_cast<CellCode>(i + 1)) > 0)
            return std::nullopt;
    }
    candidate.Start = std::move(layout);
    // Pairs were recorded last first, so reversing gives play order.
    candidate.Pairs.assign(backwards.rbegin(), backwards.rend());
    return candidate;
}

// The rest is up to three times Height blobs, and LayRest is retried up to 20 times, halving Blobs
// after each failure. If every try fails, Start stays a default Layout. Each pair gets two
// independent random chosen colours.
Candidate ConstructDrops(const GenerateRequest& request, Random& random) {
    const std::vector<CellCode> colours = ChosenColours(request);
    RestPlan rest;
    rest.Allowed = request.Colours;
    rest.Blobs = random.Between(0, std::max(0, request.Height * 3));
    rest.Garbage = request.Garbage ? random.Between(0, 4) : 0;
    Candidate candidate;
    for (int tries = 0; tries < 20; ++tries) {
        if (std::optional<Layout> layout = LayRest(rest, request.Height, random)) {
            candidate.Start = std::move(*layout);
            break;
        }
        rest.Blobs /= 2;
    }
    for (int move = 0; move < request.Moves; ++move) {
        PlannedPair pair;
        pair.Upper = colours[Index(random.Below(static_cast<int>(colours.size())))];
        pair.Lower = colours[Index(random.Below(static_cast<int>(colours.size())))];
        pair.Column = 0;  // no intended placement
        candidate.Pairs.push_back(pair);
    }
    return candidate;
}

}  // namespace zeka::generator
