// One player on the camp war map: a small looping figure over a shadow with its name and level,
// the player's own one marked by a jumping arrow. A duel drives it through its attack, its HP
// changes with their floating numbers, and its death.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
class FiniteTimeAction;
}  // namespace engine

class ForceFightRole : public engine::Node {
public:
    static constexpr int kPictureTag = 111;
    static constexpr int kNameTag = 369;
    static constexpr int kMarkerTag = 370;
    static constexpr int kNumberZOrder = 1000;

    ENGINE_CREATE_FUNC(ForceFightRole)

    virtual const std::string& getName() const { return m_name; }
    virtual void setName(std::string_view name) { m_name = name; }
    virtual short getLevel() const { return m_level; }
    virtual void setLevel(short level) { m_level = level; }
    virtual int getHpMax() const { return m_hpMax; }
    virtual void setHpMax(int hpMax) { m_hpMax = hpMax; }
    virtual float getHp() const { return m_hp; }
    virtual void setHp(float hp) { m_hp = hp; }
    virtual int getIndex() const { return m_index; }
    virtual void setIndex(int index) { m_index = index; }
    virtual int getWin() const { return m_win; }
    virtual void setWin(int win) { m_win = win; }
    virtual char getCamp() const { return m_camp; }
    virtual void setCamp(char camp) { m_camp = camp; }
    virtual bool getIsSelf() const { return m_isSelf; }
    virtual void setIsSelf(bool isSelf) { m_isSelf = isSelf; }
    virtual int getRoadId() const { return m_roadId; }
    virtual void setRoadId(int road) { m_roadId = road; }
    virtual int getRound() const { return m_round; }
    virtual void setRound(int round) { m_round = round; }
    virtual long long getPlayerId() const { return m_playerId; }
    virtual void setPlayerId(long long id) { m_playerId = id; }
    virtual int getSite() const { return m_site; }
    virtual void setSite(int site) { m_site = site; }
    virtual bool getIsFighting() const { return m_isFighting; }
    virtual void setIsFighting(bool fighting) { m_isFighting = fighting; }

    // Stores the model path and loads "fight/npc/<path>.xml".
    void setPath(std::string_view path);
    const std::string& getPath() const { return m_path; }

    // Builds the shadow, the idle figure, the name and, for the player's own, the marker, anew
    // from the fields set so far (creation builds it once with none).
    bool init() override;

    void setFlipX(bool flip);
    bool getFlipx() const { return m_flipX; }
    engine::Sprite* getSprite() const;
    // Stops what the picture runs and runs `action` on it.
    void stopAndRunAction(engine::FiniteTimeAction* action);
    void changeAtionDaiji();
    void addHp(int amount) { changeHp(amount, true); }
    void subHp(int amount) { changeHp(amount, false); }
    void changeHp(int amount, bool heal);
    void setIsDie();
    void checkIsDie();
    void hide() { setVisible(false); }
    void hideName();

    // The action that plays one of the figure's animations once ("_gongji" …), or a second's
    // wait when the model lacks it.
    engine::FiniteTimeAction* playOnce(std::string_view suffix) const;

private:
    void showNumber(int amount, bool heal);

    std::string m_path;
    std::string m_name;
    short m_level = 0;
    int m_hpMax = 0;
    float m_hp = 0;
    int m_index = 0;
    int m_win = 0;
    char m_camp = 0;
    bool m_isSelf = false;
    int m_roadId = 0;
    int m_round = 0;
    long long m_playerId = 0;
    int m_site = 0;
    bool m_isFighting = false;
    bool m_flipX = false;
};
