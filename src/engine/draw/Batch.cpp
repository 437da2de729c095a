#include "engine/draw/Batch.h"

#include <algorithm>

#include "engine/draw/Fan.h"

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

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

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

// What a quad of these pixel bounds can change, a pixel wider for the rounding of its edges, what it covers, within its
// clip, and the share of that which its two triangles fill: less than all where it is turned, or a sliver of a fan.
void PlaceWithin(KeptLayer::Quad& quad, const Rect& pixels) {
    const Rect clip = Bounds(quad.clip);
    quad.pixels = {glm::max(pixels.min - 1.f, clip.min), glm::min(pixels.max + 1.f, clip.max)};
    quad.shown = {glm::max(pixels.min, clip.min), glm::min(pixels.max, clip.max)};
    quad.fill = 1.f;
    const Vec2 size = quad.shown.Size();
    if (IsUpright(quad.corners) || !(size.x > 0.f && size.y > 0.f)) return;
    std::array<Vec2, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = quad.corners[i].position;
    quad.fill = float(std::min(1.0, AreaWithin(corners, quad.shown) / (double(size.x) * double(size.y))));
}

// The rectangles of `area` that `cuts`, which lie within it apart from one another, leave, top down: in each band of
// rows between two of their edges, the runs that show lengthen those above that run alike, as a sheet's pieces do.
std::vector<KeptLayer::Piece> Uncut(const Rect& area, const std::vector<Rect>& cuts) {
    std::vector<float> rows{area.min.y, area.max.y};
    for (const Rect& cut : cuts) rows.insert(rows.end(), {cut.min.y, cut.max.y});
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<KeptLayer::Piece> shows;
    std::vector<std::size_t> open, stillOpen;
    std::vector<std::pair<float, float>> across;
    for (std::size_t band = 0; band + 1 < rows.size(); ++band) {
        const float top = rows[band], bottom = rows[band + 1];
        // Each cut spans the band or misses it, as the band's edges are all of theirs.
        across.clear();
        for (const Rect& cut : cuts) {
            if (cut.min.y <= top && cut.max.y >= bottom) across.emplace_back(cut.min.x, cut.max.x);
        }
        std::ranges::sort(across);
        float left = area.min.x;
        const auto run = [&](float right) {
            if (right > left) KeptLayer::Lengthen(shows, open, stillOpen, {{{left, top}, {right, bottom}}});
        };
        for (const auto& [from, to] : across) {
            run(from);
            left = std::max(left, to);
        }
        run(area.max.x);
        std::swap(open, stillOpen);
        stillOpen.clear();
    }
    return shows;
}

// What drawing these rectangles in place of the whole costs beyond it, in pixels: each piece is a quad whose diagonal,
// and the seams where it meets its neighbours, the rasteriser fills along twice.
float SeamCost(const Rect& whole, const std::vector<KeptLayer::Piece>& shows) {
    float seams = -(whole.Size().x + whole.Size().y);
    for (const KeptLayer::Piece& part : shows) seams += part.pixels.Size().x + part.pixels.Size().y;
    return Painter::kSeamCost * seams;
}

// The parts of the pieces that lie outside `cut`: of each that overlaps it, the rectangles that it leaves.
std::vector<KeptLayer::Piece> Outside(const std::vector<KeptLayer::Piece>& pieces, const Rect& cut) {
    if (cut.Size().x <= 0.f || cut.Size().y <= 0.f) return pieces;
    std::vector<KeptLayer::Piece> outside;
    for (const KeptLayer::Piece& piece : pieces) {
        const Rect& p = piece.pixels;
        if (!p.Overlaps(cut)) {
            outside.push_back(piece);
            continue;
        }
        for (KeptLayer::Piece part : Uncut(p, {{glm::max(p.min, cut.min), glm::min(p.max, cut.max)}})) {
            part.opaque = piece.opaque;
            outside.push_back(part);
        }
    }
    return outside;
}

// Cuts out of an upright quad of one colour what `hidden` covers, as the opaque pieces of a sheet drawn over it do,
// into `parts`: the rectangles of it that still show. A piece too small to pay for the seams around it is not cut out,
// nor are those apart from the rows that they hide all across where cutting them would not pay in all. False where it
// is to be drawn whole: it is not such a quad, nothing of it is hidden, or cutting it would cost more than it saves.
bool CutHidden(const KeptLayer::Quad& quad, const std::vector<Rect>& hidden, std::vector<KeptLayer::Quad>& parts) {
    parts.clear();
    const auto& corners = quad.corners;
    const Vec2 low = glm::min(glm::min(corners[0].position, corners[1].position),
                              glm::min(corners[2].position, corners[3].position));
    const Vec2 high = glm::max(glm::max(corners[0].position, corners[1].position),
                               glm::max(corners[2].position, corners[3].position));
    if (low.x >= high.x || low.y >= high.y) return false;
    // The corner at each of the rectangle's: left or right, top or bottom.
    std::array<int, 4> at{-1, -1, -1, -1};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = corners[std::size_t(i)].position;
        if ((p.x != low.x && p.x != high.x) || (p.y != low.y && p.y != high.y)) return false;
        if (corners[std::size_t(i)].color != corners[0].color) return false;
        at[std::size_t((p.x == high.x ? 1 : 0) + (p.y == high.y ? 2 : 0))] = i;
    }
    if (std::ranges::find(at, -1) != at.end()) return false;
    const auto uv = [&](int where) { return corners[std::size_t(at[std::size_t(where)])].uv; };
    // Only where its texture coordinates are an affine map of its pixels is a part of it sampled as the whole is.
    const Vec2 skew = uv(0) + uv(3) - uv(1) - uv(2);
    constexpr float kSameUv = 1e-6f;
    if (std::abs(skew.x) > kSameUv || std::abs(skew.y) > kSameUv) return false;

    // Only what its clip lets show is drawn, and so counted.
    const Rect& area = quad.shown;
    const Vec2 side = high - low, within = area.Size();
    if (within.x <= 0.f || within.y <= 0.f) return false;
    std::vector<Rect> cuts, allAcross;
    for (const Rect& piece : hidden) {
        const Rect cut{glm::max(piece.min, area.min), glm::min(piece.max, area.max)};
        const Vec2 size = cut.Size();
        if (size.x <= 0.f || size.y <= 0.f) continue;
        if (size.x == within.x) {
            allAcross.push_back(cut);
            cuts.push_back(cut);
        } else if (size.x * size.y >= 2.f * Painter::kSeamCost * (size.x + size.y)) {
            // It is cut around, and the band of rows that it spans across the rest.
            cuts.push_back(cut);
        }
    }
    if (cuts.empty()) return false;
    const auto saving = [&](const std::vector<KeptLayer::Piece>& shows) {
        float shown = 0.f;
        for (const KeptLayer::Piece& part : shows) shown += part.pixels.Size().x * part.pixels.Size().y;
        return within.x * within.y - shown - SeamCost(area, shows);
    };
    std::vector<KeptLayer::Piece> shows = Uncut(area, cuts);
    float saved = saving(shows);
    if (cuts.size() > allAcross.size()) {
        std::vector<KeptLayer::Piece> acrossOnly = Uncut(area, allAcross);
        if (const float savedAcross = saving(acrossOnly); savedAcross > saved) {
            shows = std::move(acrossOnly);
            saved = savedAcross;
        }
    }
    if (saved <= 0.f) return false;

    // Its texture coordinates at a pixel, as the whole is sampled.
    const auto uvAt = [&](Vec2 pixel) {
        const Vec2 share = (pixel - low) / side;
        return uv(0) + share.x * (uv(1) - uv(0)) + share.y * (uv(2) - uv(0));
    };
    for (const KeptLayer::Piece& piece : shows) {
        const Rect& show = piece.pixels;
        KeptLayer::Quad part = quad;
        for (Painter::Corner& corner : part.corners) {
            corner.position = {corner.position.x == low.x ? show.min.x : show.max.x,
                               corner.position.y == low.y ? show.min.y : show.max.y};
            corner.uv = uvAt(corner.position);
        }
        PlaceWithin(part, show);
        if (part.shown.min.x < part.shown.max.x && part.shown.min.y < part.shown.max.y) parts.push_back(part);
    }
    return true;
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

Batch::Run& Batch::RunFor(const KeptLayer::Quad& quad, std::size_t quadClip) {
    // The earliest run that it may join leaves the later ones free for what follows.
    const bool premultiplied = textures.Premultiplied();
    Run* joined = nullptr;
    for (std::size_t passed = 0; passed < std::min(runCount, kRunsPassed); ++passed) {
        Run& run = runs[runCount - 1 - passed];
        if (run.texture == quad.texture && run.clip == quadClip && MayJoin(run.blend, quad.blend, premultiplied)) {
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
    run.clip = quadClip;
    run.bounds = quad.pixels;
    run.vertices.clear();
    run.indices.clear();
    return run;
}

void Batch::Add(const Region& region, const std::array<Painter::Corner, 4>& corners, const std::array<Vec2, 4>& shares,
                const Rect& pixels, Blend quadBlend, bool nearest, bool solid) {
    if (clips.empty()) return;
    KeptLayer::Quad quad{.texture = region.texture,
                         .corners = corners,
                         .content = region.content,
                         .shares = shares,
                         .clip = clips[clip],
                         .blend = quadBlend,
                         .nearest = nearest,
                         .solid = solid};
    PlaceWithin(quad, pixels);
    if (quad.pixels.min.x >= quad.pixels.max.x || quad.pixels.min.y >= quad.pixels.max.y) return;
    quads.push_back(quad);
    quadClips.push_back(clip);
}

void Batch::NoteOpaque(const Rect& shown) {
    if (shown.min.x <= 0.f && shown.max.x >= viewportSize.x) opaqueRows.push_back(shown);
}

void Batch::Emit(const KeptLayer::Quad& quad, std::size_t quadClip, bool shadow) {
    const Rect& shown = quad.shown;
    pixelsCovered += double(std::max(0.f, shown.Size().x)) * double(std::max(0.f, shown.Size().y)) * quad.fill;
    if (quad.blend == Blend::Opaque) NoteOpaque(shown);

    const bool premultiplied = textures.Premultiplied();
    Run& run = RunFor(quad, quadClip);
    const int first = int(run.vertices.size());
    for (const auto& [position, uv, color] : quad.corners) {
        SDL_Color shade = premultiplied ? Premultiplied(color, quad.blend) : Straight(color);
        if (shadow) shade.r = shade.g = shade.b = 0;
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

void Batch::DrawRuns() {
    textures.UploadPending();
    if (std::exchange(clearPending, false) && !(clearMayBeSkipped && ViewportCovered())) SDL_RenderClear(renderer);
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
    for (std::size_t i = 0; i < quads.size(); ++i) Emit(quads[i], quadClips[i]);
    quads.clear();
    quadClips.clear();
    DrawRuns();
    KeepOnlyClipInForce();
    flushed = true;
}

void Batch::EmitWithin(std::size_t i, const SDL_Rect& area, bool shadow) {
    SDL_Rect part{};
    if (!SDL_IntersectRect(&quads[i].clip, &area, &part)) return;
    KeptLayer::Quad quad = quads[i];
    quad.clip = part;
    // Within the part of its clip, what it covers there is what it covered.
    PlaceWithin(quad, quads[i].shown);
    if (quad.shown.min.x >= quad.shown.max.x || quad.shown.min.y >= quad.shown.max.y) return;
    Emit(quad, ClipIndex(part), shadow);
}

void Batch::EmitKept(const KeptLayer::Plan& plan, std::size_t i, bool shadow) {
    const SDL_Rect& within = plan.within[i];
    if (SDL_RectEmpty(&within)) return Emit(quads[i], quadClips[i], shadow);
    // All of its clip but what is drawn live: the bands above and below that, and what lies beside it.
    const SDL_Rect& clip = quads[i].clip;
    SDL_Rect inner{};
    if (!SDL_IntersectRect(&clip, &within, &inner)) return Emit(quads[i], quadClips[i], shadow);
    const int right = clip.x + clip.w, bottom = clip.y + clip.h;
    const SDL_Rect around[] = {{clip.x, clip.y, clip.w, inner.y - clip.y},
                               {clip.x, inner.y + inner.h, clip.w, bottom - inner.y - inner.h},
                               {clip.x, inner.y, inner.x - clip.x, inner.h},
                               {inner.x + inner.w, inner.y, right - inner.x - inner.w, inner.h}};
    for (const SDL_Rect& part : around) {
        if (part.w > 0 && part.h > 0) EmitWithin(i, part, shadow);
    }
}

void Batch::EmitLive(const KeptLayer::Plan& plan, std::size_t i) {
    if (!plan.kept[i]) return Emit(quads[i], quadClips[i]);
    const SDL_Rect& within = plan.within[i];
    if (!SDL_RectEmpty(&within)) EmitWithin(i, within);
}

bool Batch::TakeSheet(const KeptLayer::Plan& plan) {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    const auto drawKept = [&](Uint8 under, bool shadow) {
        SDL_SetRenderDrawColor(renderer, under, under, under, 0xff);
        SDL_RenderClear(renderer);
        for (std::size_t i = 0; i < quads.size(); ++i) {
            if (plan.kept[i]) EmitKept(plan, i, shadow);
        }
        DrawRuns();
    };
    clearPending = false;
    drawKept(0xff, true);
    bool taken = kept.TakeShowThrough(viewportSize);
    if (taken) {
        drawKept(0x00, false);
        taken = kept.TakeColours(viewportSize);
    }
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    // The frame itself is drawn from a fresh start.
    clearPending = true;
    opaqueRows.clear();
    return taken;
}

std::optional<Uint8> Batch::ThroughBlackVeil(const KeptLayer::Plan& plan) const {
    if (plan.veil == 0 || plan.kept[plan.veil]) return std::nullopt;
    // What lies beneath a veil is all kept, whole, and so the picture holds it and nothing else.
    for (std::size_t i = 0; i < plan.veil; ++i) {
        if (!plan.kept[i] || !SDL_RectEmpty(&plan.within[i])) return std::nullopt;
    }
    const KeptLayer::Quad& veil = quads[plan.veil];
    const Color& first = veil.corners[0].color;
    for (const Painter::Corner& corner : veil.corners) {
        const Color& color = corner.color;
        if (color.r != 0.f || color.g != 0.f || color.b != 0.f || color.a != first.a) return std::nullopt;
    }
    // The share of what lies beneath that shows through, out of 255, as the quad's colour is sent.
    return Uint8(255 - Byte(first.a));
}

void Batch::EndFrame() {
    const Vec2 size = viewportSize;
    const KeptLayer::Plan plan = kept.Sort(quads, size, !flushed, textures.Generation(), textures.Premultiplied());
    flushed = false;
    if (!plan.use || (plan.redraw && plan.ground > 0 && !TakeSheet(plan))) {
        Flush();
        flushed = false;
        return;
    }

    const SDL_Rect whole{0, 0, int(size.x), int(size.y)};
    std::size_t firstLive = plan.ground;
    const auto copy = [&](const Rect& pixels, Blend blend, Color shade = kWhite) {
        const Vec2 from = pixels.min / size, to = pixels.max / size;
        const KeptLayer::Quad quad{.texture = kept.Picture(),
                                   .corners = {{{pixels.min, from, shade},
                                                {{pixels.max.x, pixels.min.y}, {to.x, from.y}, shade},
                                                {pixels.max, to, shade},
                                                {{pixels.min.x, pixels.max.y}, {from.x, to.y}, shade}}},
                                   .pixels = pixels,
                                   .shown = pixels,
                                   .clip = whole,
                                   .blend = blend,
                                   .nearest = true};
        Emit(quad, ClipIndex(whole));
    };
    if (plan.ground > 0) {
        // The ground, and over it the sheet where it shows, unblended where it hides the ground: those pieces first, as
        // a run that replaces what lies beneath it takes no blended quad.
        // Where the sheet no longer shows what lies there, it is left out, and all is drawn live, the ground too.
        const std::vector<KeptLayer::Piece> pieces = Outside(kept.Pieces(), Bounds(plan.stale));
        // What the sheet hides is not filled beneath it.
        std::vector<Rect> hidden;
        for (const KeptLayer::Piece& piece : pieces) {
            if (piece.opaque) hidden.push_back(piece.pixels);
        }
        std::vector<KeptLayer::Quad> parts;
        for (std::size_t i = 0; i < plan.ground; ++i) {
            if (hidden.empty() || !CutHidden(quads[i], hidden, parts)) {
                Emit(quads[i], quadClips[i]);
                continue;
            }
            for (const KeptLayer::Quad& part : parts) Emit(part, quadClips[i]);
            // With the opaque pieces drawn over what was cut out, its parts cover all that it would have.
            if (quads[i].blend == Blend::Opaque) NoteOpaque(quads[i].shown);
        }
        for (const bool opaque : {true, false}) {
            for (const KeptLayer::Piece& piece : pieces) {
                if (piece.opaque == opaque) copy(piece.pixels, opaque ? Blend::Opaque : Blend::Normal);
            }
        }
    } else if (plan.redraw) {
        for (std::size_t i = 0; i < quads.size(); ++i) {
            if (plan.kept[i]) EmitKept(plan, i);
        }
        DrawRuns();
        kept.Take(size);
    } else if (const std::optional<Uint8> through = ThroughBlackVeil(plan)) {
        // A black veil drawn live over the picture, as while it fades in, darkens the picture as it is copied instead,
        // by as much as blending it would: the copy is the only fill beneath what lies over the veil.
        const float shade = float(*through) / 255.f;
        copy({{0.f, 0.f}, size}, Blend::Opaque, {shade, shade, shade, 1.f});
        firstLive = plan.veil + 1;
    } else {
        // The picture replaces all that lies beneath it, texel for pixel, so that nothing need be cleared under it.
        copy({{0.f, 0.f}, size}, Blend::Opaque);
    }
    for (std::size_t i = firstLive; i < quads.size(); ++i) EmitLive(plan, i);
    DrawRuns();
    quads.clear();
    quadClips.clear();
    KeepOnlyClipInForce();
}

}  // namespace hf
