#pragma once

// Chat, Fear and Trickery.
enum class StatType { Dialogo, Paura, Inganno };

// One trade of approach points: a negative change is its cost, a positive one its gain.
struct BuffData {
    int Get(StatType stat) const { return this->*MemberFor(stat); }
    void Set(StatType stat, int value) { this->*MemberFor(stat) = value; }
    bool operator==(const BuffData&) const = default;

    int dialogoChange = 0;
    int pauraChange = 0;
    int ingannoChange = 0;

private:
    static int BuffData::*MemberFor(StatType stat) {
        if (stat == StatType::Dialogo) return &BuffData::dialogoChange;
        return stat == StatType::Paura ? &BuffData::pauraChange : &BuffData::ingannoChange;
    }
};
