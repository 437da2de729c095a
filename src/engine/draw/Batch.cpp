#include "engine/draw/Batch.h"

#include <algorithm>

namespace hf {
namespace {

// How many runs a quad may pass on its way back to one of its texture. More finds more to merge, at more cost a quad.
constexpr std::size_t kRunsPassed = 24;

Uint8 Byte(float share) { return Uint8(Clamp01(share) * 255.f + 0.5f); }

SDL_Color Straight(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }

SDL_Color Premultiplied(Color color, Blend blend) {
    const float alpha = Clamp01(color.a);
    return Straight({color.r * alpha, color.g * alpha, color.b * alpha, blend == Blend::Additive ? 0.f : alpha});
}

// Whether a quad may join a run. An opaque quad may be blended, but a run that replaces what is behind it holds only
// opaque quads. Sampling is no reason to part: a run samples the nearest texel only while all its quads allow it.
bool MayJoin(Blend runBlend, Blend quadBlend, bool premultiplied) {
    if (runBlend == quadBlend) return true;
    if (runBlend == Blend::Opaque) return false;
    if (quadBlend == Blend::Opaque) return runBlend == Blend::Normal || premultiplied;
    return premultiplied;
}

SDL_BlendMode StraightBlending(Blend blend) {
    switch (blend) {
        case Blend::Additive: return SDL_BLENDMODE_ADD;
        case Blend::Opaque: return SDL_BLENDMODE_NONE;
        default: return SDL_BLENDMODE_BLEND;
    }
}

// How far the texture coordinates of a quad go along a move of `pixels`, by the way its first three corners map.
Vec2 UvAlong(const std::array<Painter::Corner, 4>& c, Vec2 pixels) {
    const Vec2 across = c[1].position - c[0].position, up = c[3].position - c[0].position;
    const float determinant = across.x * up.y - across.y * up.x;
    if (determinant == 0.f) return {};
    const float s = (pixels.x * up.y - pixels.y * up.x) / determinant,
                t = (across.x * pixels.y - across.y * pixels.x) / determinant;
    return s * (c[1].uv - c[0].uv) + t * (c[3].uv - c[0].uv);
}

}  // namespace

void Batch::StartFrame(Vec2 viewport, bool mayLeaveUncleared) {
    viewportSize = viewport;
    clearPending = true;
    clearMayBeSkipped = mayLeaveUncleared;
    opaqueRows.clear();
    drawCalls = 0;
    pixelsCovered = 0;
}

bool Batch::ViewportCovered() const {
    std::vector<Rect> rows = opaqueRows;
    std::ranges::sort(rows, {}, [](const Rect& row) { return row.min.y; });
    float coveredTo = 0.f;
    for (const Rect& row : rows) {
        if (row.min.y > coveredTo) break;
        coveredTo = std::max(coveredTo, row.max.y);
    }
    return coveredTo >= viewportSize.y;
}

Batch::Run& Batch::RunFor(const KeptLayer::Quad& quad) {
    // The earliest run that it may join leaves the later ones free for what follows.
    const bool premultiplied = textures.Premultiplied();
    Run* joined = nullptr;
    for (std::size_t passed = 0; passed < std::min(runCount, kRunsPassed); ++passed) {
        Run& run = runs[runCount - 1 - passed];
        if (run.texture == quad.texture && run.clip == quad.clip && MayJoin(run.blend, quad.blend, premultiplied)) {
            joined = &run;
        }
        if (run.bounds.Overlaps(quad.pixels)) break;
    }
    if (joined) {
        joined->bounds = Union(joined->bounds, quad.pixels);
        joined->nearest = joined->nearest && quad.nearest;
        return *joined;
    }
    if (runCount == runs.size()) runs.emplace_back();
    Run& run = runs[runCount++];
    run.texture = quad.texture;
    run.blend = quad.blend;
    run.nearest = quad.nearest;
    run.clip = quad.clip;
    run.bounds = quad.pixels;
    run.vertices.clear();
    run.indices.clear();
    return run;
}

void Batch::Add(SDL_Texture* quadTexture, const std::array<Painter::Corner, 4>& corners, const Rect& pixels,
                Blend quadBlend, bool nearest, bool solid) {
    if (clips.empty()) return;
    // What the quad can change: its bounds, a pixel wider for the rounding of its edges, within the clip.
    const SDL_Rect& area = clips[clip];
    const Vec2 clipMin(area.x, area.y), clipMax(area.x + area.w, area.y + area.h);
    const Rect bounds{glm::max(pixels.min - 1.f, clipMin), glm::min(pixels.max + 1.f, clipMax)};
    if (bounds.min.x >= bounds.max.x || bounds.min.y >= bounds.max.y) return;
    quads.push_back({.texture = quadTexture,
                     .corners = corners,
                     .pixels = bounds,
                     .shown = {glm::max(pixels.min, clipMin), glm::min(pixels.max, clipMax)},
                     .clip = clip,
                     .blend = quadBlend,
                     .nearest = nearest,
                     .solid = solid});
}

void Batch::Emit(const KeptLayer::Quad& quad) {
    const Rect& shown = quad.shown;
    pixelsCovered += double(std::max(0.f, shown.Size().x)) * double(std::max(0.f, shown.Size().y));
    // An opaque quad is upright, so its bounds are what it covers.
    if (quad.blend == Blend::Opaque && shown.min.x <= 0.f && shown.max.x >= viewportSize.x) opaqueRows.push_back(shown);

    const bool premultiplied = textures.Premultiplied();
    Run& run = RunFor(quad);
    const int first = int(run.vertices.size());
    for (const auto& [position, uv, color] : quad.corners) {
        SDL_Color shade = premultiplied ? Premultiplied(color, quad.blend) : Straight(color);
        if (inkless) shade.r = shade.g = shade.b = 0;
        run.vertices.push_back({{position.x, position.y}, shade, {uv.x, uv.y}});
    }
    for (int corner : {0, 1, 2, 0, 2, 3}) run.indices.push_back(first + corner);
}

std::size_t Batch::ClipIndex(const SDL_Rect& area) {
    const auto known =
        std::ranges::find_if(clips, [&](const SDL_Rect& other) { return SDL_RectEquals(&other, &area); });
    if (known != clips.end()) return std::size_t(known - clips.begin());
    clips.push_back(area);
    return clips.size() - 1;
}

void Batch::SetClip(const Rect& pixels) {
    const Vec2 min = glm::round(pixels.min), size = glm::round(pixels.max) - min;
    clip = ClipIndex({int(min.x), int(min.y), int(size.x), int(size.y)});
}

void Batch::DrawRuns(bool intoFrame) {
    if (intoFrame && std::exchange(clearPending, false) && !(clearMayBeSkipped && ViewportCovered())) {
        SDL_RenderClear(renderer);
    }
    std::size_t clipSet = clips.size();
    for (std::size_t i = 0; i < runCount; ++i) {
        Run& run = runs[i];
        if (run.clip != clipSet) SDL_RenderSetClipRect(renderer, &clips[run.clip]);
        clipSet = run.clip;
        if (textures.Premultiplied()) {
            SDL_SetTextureBlendMode(run.texture,
                                    run.blend == Blend::Opaque ? SDL_BLENDMODE_NONE : textures.PremultipliedBlending());
        } else {
            SDL_SetTextureBlendMode(run.texture, StraightBlending(run.blend));
        }
        // The driver reads a texture's sampling when it draws, so what was queued with the other goes first.
        const SDL_ScaleMode scale = run.nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        SDL_ScaleMode current = SDL_ScaleModeLinear;
        if (SDL_GetTextureScaleMode(run.texture, &current) == 0 && current != scale) {
            SDL_RenderFlush(renderer);
            SDL_SetTextureScaleMode(run.texture, scale);
        }
        SDL_RenderGeometry(renderer, run.texture, run.vertices.data(), int(run.vertices.size()), run.indices.data(),
                           int(run.indices.size()));
        ++drawCalls;
    }
    runCount = 0;
}

void Batch::KeepOnlyClipInForce() {
    // The clip in force goes on for what is added next.
    if (clip < clips.size()) clips = {clips[clip]};
    clip = 0;
}

void Batch::Flush() {
    for (const KeptLayer::Quad& quad : quads) Emit(quad);
    quads.clear();
    DrawRuns();
    KeepOnlyClipInForce();
    flushed = true;
}

bool Batch::TakeSheet(const KeptLayer::Plan& plan, int sheet) {
    if (!kept.StartTaking(sheet)) return false;
    const KeptLayer::Level level = KeptLayer::Level(2 * sheet + 1);
    const auto draw = [&] {
        for (std::size_t i = 0; i < quads.size(); ++i) {
            if (plan.levels[i] == level) Emit(quads[i]);
        }
    };
    if (!kept.OverWhatMoves(sheet)) {
        // From the ground up, as the frame itself.
        draw();
        DrawRuns();
        kept.Take(sheet);
        return true;
    }
    // Drawn twice into the frame before the frame itself, which hides nothing of it meanwhile.
    const std::size_t opaqueBefore = opaqueRows.size();
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    inkless = true;
    draw();
    DrawRuns(false);
    inkless = false;
    kept.TakeShowThrough(sheet);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    draw();
    DrawRuns(false);
    kept.Take(sheet);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    opaqueRows.resize(opaqueBefore);
    return true;
}

void Batch::EmitBeneath(const KeptLayer::Quad& quad, int sheet) {
    // Only an upright rectangle of one colour, whose texture coordinates follow its corners, is cut.
    const auto& c = quad.corners;
    const Vec2 across = c[1].position - c[0].position, up = c[3].position - c[0].position;
    const bool upright = (across.y == 0.f && up.x == 0.f) || (across.x == 0.f && up.y == 0.f);
    const auto near = [](Vec2 a, Vec2 b, float slack) {
        return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec2(slack)));
    };
    const bool oneColour = std::ranges::all_of(c, [&](const Painter::Corner& corner) {
        return corner.color.r == c[0].color.r && corner.color.g == c[0].color.g && corner.color.b == c[0].color.b &&
               corner.color.a == c[0].color.a;
    });
    if (!upright || !oneColour || !near(c[2].position, c[1].position + up, 1e-3f) ||
        !near(c[2].uv, c[1].uv + c[3].uv - c[0].uv, 1e-6f)) {
        return Emit(quad);
    }
    const Rect area{glm::min(c[0].position, c[2].position), glm::max(c[0].position, c[2].position)};
    if (!kept.Unhidden(sheet, area, parts)) return;
    if (parts.size() == 1 && parts[0].min == area.min && parts[0].max == area.max) return Emit(quad);
    // An opaque quad still hides all that it did: the sheet's opaque pieces fill what is cut out of it.
    if (quad.blend == Blend::Opaque && quad.shown.min.x <= 0.f && quad.shown.max.x >= viewportSize.x) {
        opaqueRows.push_back(quad.shown);
    }
    const auto uvAt = [&](Vec2 point) { return c[0].uv + UvAlong(c, point - c[0].position); };
    const SDL_Rect& cut = clips[quad.clip];
    const Vec2 clipMin(cut.x, cut.y), clipMax(cut.x + cut.w, cut.y + cut.h);
    for (const Rect& part : parts) {
        KeptLayer::Quad piece = quad;
        const std::array<Vec2, 4> points{part.min, Vec2(part.max.x, part.min.y), part.max,
                                         Vec2(part.min.x, part.max.y)};
        for (std::size_t i = 0; i < 4; ++i) piece.corners[i] = {points[i], uvAt(points[i]), c[0].color};
        piece.pixels = {glm::max(part.min - 1.f, clipMin), glm::min(part.max + 1.f, clipMax)};
        piece.shown = {glm::max(part.min, clipMin), glm::min(part.max, clipMax)};
        if (piece.shown.min.x < piece.shown.max.x && piece.shown.min.y < piece.shown.max.y) Emit(piece);
    }
}

void Batch::EndFrame() {
    const KeptLayer::Plan& plan = kept.Sort(quads, clips, viewportSize, !flushed, textures.Generation());
    flushed = false;
    // A sheet over live quads is taken before the frame is drawn; the first, with nothing beneath it, as it is drawn.
    bool taken = plan.use;
    for (int sheet = 0; taken && sheet < plan.sheets; ++sheet) {
        if (plan.redraw[std::size_t(sheet)] && kept.OverWhatMoves(sheet)) taken = TakeSheet(plan, sheet);
    }
    if (!taken) {
        Flush();
        flushed = false;
        return;
    }
    // Level by level; each sheet is drawn texel for pixel, where it shows, and what it holds opaque replaces what lies
    // beneath.
    const std::size_t whole = ClipIndex({0, 0, int(viewportSize.x), int(viewportSize.y)});
    for (KeptLayer::Level level = 0; level <= 2 * plan.sheets; ++level) {
        const int sheet = KeptLayer::SheetAt(level);
        if (!KeptLayer::IsSheet(level)) {
            for (std::size_t i = 0; i < quads.size(); ++i) {
                if (plan.levels[i] != level) continue;
                if (sheet < plan.sheets) {
                    EmitBeneath(quads[i], sheet);
                } else {
                    Emit(quads[i]);
                }
            }
            continue;
        }
        if (plan.redraw[std::size_t(sheet)] && !kept.OverWhatMoves(sheet)) {
            TakeSheet(plan, sheet);
            continue;
        }
        for (const KeptLayer::Piece& piece : kept.Pieces(sheet)) {
            const Vec2 from = piece.pixels.min, to = piece.pixels.max;
            const Vec2 uvFrom = from / viewportSize, uvTo = to / viewportSize;
            Emit({.texture = kept.Texture(sheet),
                  .corners = {{{from, uvFrom, kWhite},
                               {{to.x, from.y}, {uvTo.x, uvFrom.y}, kWhite},
                               {to, uvTo, kWhite},
                               {{from.x, to.y}, {uvFrom.x, uvTo.y}, kWhite}}},
                  .pixels = piece.pixels,
                  .shown = piece.pixels,
                  .clip = whole,
                  .blend = piece.opaque ? Blend::Opaque : Blend::Normal,
                  .nearest = true});
        }
    }
    DrawRuns();
    quads.clear();
    KeepOnlyClipInForce();
}

}  // namespace hf
