/*
 * Builds an animator's states from a document and its bases. Inherited first merges the states by
 * name, then Load makes an empty clip for each and fills them in a second pass. The paths named by
 * tracks are gathered in one target list that all the clips share.
 */
#include "platform/animation/clips.h"

#include <fmt/core.h>

#include "platform/graphics/picture.h"
#include "platform/resources/fields.h"

/// A map from seconds to values.
template <class T>
void Read(const Source& source, Curve<T>& curve) {
    for (const Node& member : source.m_node.Members()) {
        auto& key = curve.m_keys.emplace_back();
        Read(source.At(member.KeyAsScalar()), key.m_time);
        Read(source.At(member), key.m_value);
    }
    // Curve searches its keys by halving, so they must be in order of time; keys at equal times
    // keep their order in the file.
    std::ranges::stable_sort(curve.m_keys, {}, &Curve<T>::Key::m_time);
}

namespace {

/// A file's own states replace those of its bases whole.
struct Inherited {
    void Collect(const Node& document) {
        Fields fields({document});
        // The base is collected first, so that this file's states and default overwrite it.
        if (const Node* base = fields.Allow("base")) Collect(Catalogue::BaseDocument(*base));
        if (const Node* name = fields.Allow("default")) m_default = name;
        if (const Node* states = fields.Allow("states")) {
            for (const Node& state : states->Members()) m_states[state.Key()] = &state;
        }
        fields.RefuseOthers();
    }

    std::map<std::string, const Node*> m_states;
    const Node* m_default = nullptr;
};

}  // namespace

const Clip* Clips::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_clips, name, &Clip::m_name);
    return found == m_clips.end() ? nullptr : &*found;
}

void Clips::Load(const Node& document) {
    Inherited inherited;
    inherited.Collect(document);
    // Every clip exists before any is filled, so "next" may name any state, and the pointers to
    // clips stay valid because the vector no longer grows. The map sorts by name, so places in
    // All() don't depend on the order in the file.
    for (const auto& [name, node] : inherited.m_states) m_clips.push_back({name});
    for (Clip& clip : m_clips) LoadClip(*inherited.m_states[clip.m_name], clip);
    if (inherited.m_default) m_default = &Named(*inherited.m_default);
}

void Clips::LoadClip(const Node& node, Clip& clip) {
    Fields fields({node});
    fields("length", clip.m_length);
    fields("loop", clip.m_loop);
    fields("ease", clip.m_ease);
    fields("events", clip.m_events);
    if (const Node* next = fields.Allow("next")) clip.m_next = &Named(*next);
    if (const Node* tracks = fields.Allow("tracks")) {
        for (const Node& track : tracks->Members()) clip.m_tracks.push_back(LoadTrack(track));
    }
    fields.RefuseOthers();

    if (clip.m_loop && clip.m_length <= 0) fields.Fail("a loop needs a length");
    // The keys are sorted by now, so the last one has the latest time; an event exactly at the end
    // is allowed.
    if (clip.m_events && clip.m_events.m_keys.back().m_time > clip.m_length) fields.Fail("an event lies past the end");
}

Track Clips::LoadTrack(const Node& node) {
    Track track;
    // For a new path the search gives the list's size, which is the index it gets when added: with
    // two targets known, the third gets 2.
    track.m_target = std::ranges::find(m_targets, node.Key(), &Target::m_path) - m_targets.begin();
    if (track.m_target == m_targets.size()) m_targets.push_back({node.Key(), &node});

    Fields fields({node});
    fields("position", track.m_position);
    fields("angle", track.m_angle);
    fields("scale", track.m_scale);
    fields("color", track.m_color);
    fields("image", track.m_image);
    fields("active", track.m_active);
    fields.RefuseOthers();
    return track;
}

const Clip& Clips::Named(const Node& name) const {
    const Clip* clip = Find(name.Text());
    if (!clip) name.Fail(fmt::format("there is no state \"{}\"", name.Text()));
    return *clip;
}
