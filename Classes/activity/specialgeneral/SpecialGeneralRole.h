// The special general's figure: its idle animation on its formation plate, with its name and
// stars above it, attacking every two seconds while the plate glows.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Layer.h"

class SpecialGeneralRole : public engine::Layer {
public:
    static constexpr int kFigureTag = 1;
    static SpecialGeneralRole* create();

    virtual const std::string& getPath() const { return m_path; }
    virtual void setPath(std::string_view path) { m_path = path; }
    virtual const std::string& getMatrix() const { return m_matrix; }
    virtual void setMatrix(std::string_view matrix) { m_matrix = matrix; }
    virtual const std::string& getName() const { return m_name; }
    virtual void setName(std::string_view name) { m_name = name; }
    virtual int getStarLevel() const { return m_starLevel; }
    virtual void setStarLevel(int level) { m_starLevel = level; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    std::string m_path;
    std::string m_matrix;
    std::string m_name;
    int m_starLevel = 0;
};
