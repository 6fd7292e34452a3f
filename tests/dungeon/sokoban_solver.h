// A Sokoban solver for the level tests: boulders are pushed one square at a time, orthogonally,
// by a hero who walks orthogonally; a boulder pushed into a hole fills it. A best-first search
// over (boulders, holes, hero's region) states, led by how far the boulders lie from the holes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <queue>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

struct soko_puzzle {
    int width = 0, height = 0;
    std::vector<uint8_t> wall; // 1: a square no boulder or hero can enter
    std::vector<int> boulders; // square numbers (y * width + x)
    std::vector<int> holes;
    int start = -1;
    int goal = -1; // a square the hero must reach once the holes are filled; -1 none
};

class soko_solver {
public:
    explicit soko_solver(const soko_puzzle &p) : p_(p) {
        // pushes a boulder needs from each square to each hole, walls alone considered
        for (int h : p.holes) {
            std::vector<int> d(p.wall.size(), 1 << 20);
            std::deque<int> q{h};
            d[size_t(h)] = 0;
            while (!q.empty()) {
                int t = q.front();
                q.pop_front();
                for (int dir = 0; dir < 4; dir++) {
                    int b = step(t, dir ^ 1), hero = b < 0 ? -1 : step(b, dir ^ 1);
                    if (b >= 0 && hero >= 0 && !p.wall[size_t(b)] && !p.wall[size_t(hero)] &&
                        d[size_t(b)] > d[size_t(t)] + 1) {
                        d[size_t(b)] = d[size_t(t)] + 1;
                        q.push_back(b);
                    }
                }
            }
            dist_.push_back(d);
        }
        // the squares from which a boulder can still be pushed to some hole (walls alone
        // considered): a boulder pushed anywhere else is lost
        live_.assign(p.wall.size(), 0);
        std::vector<int> q(p.holes.begin(), p.holes.end());
        for (int h : p.holes) {
            live_[size_t(h)] = 1;
        }
        while (!q.empty()) {
            int t = q.back();
            q.pop_back();
            for (int d = 0; d < 4; d++) {
                int b = step(t, d ^ 1), hero = b < 0 ? -1 : step(b, d ^ 1);
                if (b >= 0 && hero >= 0 && !p.wall[size_t(b)] && !p.wall[size_t(hero)] &&
                    !live_[size_t(b)]) {
                    live_[size_t(b)] = 1;
                    q.push_back(b);
                }
            }
        }
    }

    // True when every hole can be filled (and the goal then reached) in at most `limit` states.
    bool solve(long limit, long *explored = nullptr) {
        struct state {
            std::vector<int> b, h;
            int pos;
            bool operator<(const state &o) const {
                return std::tie(pos, b, h) < std::tie(o.pos, o.b, o.h);
            }
        };
        std::unordered_set<std::string> seen;
        auto key = [](const state &s) {
            std::string k(reinterpret_cast<const char *>(&s.pos), sizeof s.pos);
            k.append(reinterpret_cast<const char *>(s.b.data()), s.b.size() * sizeof(int));
            k += '|';
            k.append(reinterpret_cast<const char *>(s.h.data()), s.h.size() * sizeof(int));
            return k;
        };
        using entry = std::pair<long, long>; // priority, index
        std::priority_queue<entry, std::vector<entry>, std::greater<entry>> open;
        std::vector<state> states;
        auto push = [&](state s) {
            std::sort(s.b.begin(), s.b.end());
            std::sort(s.h.begin(), s.h.end());
            std::vector<uint8_t> r = reach(s.pos, s.b, s.h);
            s.pos = int(std::find(r.begin(), r.end(), 1) - r.begin());
            if (!seen.insert(key(s)).second) {
                return;
            }
            states.push_back(s);
            open.push({score(s.b, s.h), long(states.size()) - 1});
        };
        push({p_.boulders, p_.holes, p_.start});
        long n = 0;
        while (!open.empty() && n < limit) {
            state s = states[size_t(open.top().second)];
            open.pop();
            n++;
            std::vector<uint8_t> r = reach(s.pos, s.b, s.h);
            if (s.h.empty() && (p_.goal < 0 || r[size_t(p_.goal)])) {
                if (explored) {
                    *explored = n;
                }
                return true;
            }
            for (size_t i = 0; i < s.b.size(); i++) {
                int bpos = s.b[i];
                for (int d = 0; d < 4; d++) {
                    int from = step(bpos, d ^ 1), to = step(bpos, d);
                    if (from < 0 || to < 0 || !r[size_t(from)] || p_.wall[size_t(to)] ||
                        std::count(s.b.begin(), s.b.end(), to)) {
                        continue;
                    }
                    state t = s;
                    t.b.erase(t.b.begin() + long(i));
                    auto hole = std::find(t.h.begin(), t.h.end(), to);
                    if (hole != t.h.end()) {
                        t.h.erase(hole);
                    } else if (!live_[size_t(to)]) {
                        continue;
                    } else {
                        t.b.push_back(to);
                    }
                    t.pos = bpos;
                    push(t);
                }
            }
        }
        if (explored) {
            *explored = n;
        }
        return false;
    }

private:
    const soko_puzzle &p_;
    std::vector<std::vector<int>> dist_;
    std::vector<uint8_t> live_;

    // d: 0 right, 1 left, 2 down, 3 up (d ^ 1 is the opposite)
    int step(int s, int d) const {
        int x = s % p_.width, y = s / p_.width;
        x += d == 0 ? 1 : d == 1 ? -1 : 0;
        y += d == 2 ? 1 : d == 3 ? -1 : 0;
        if (x < 0 || y < 0 || x >= p_.width || y >= p_.height) {
            return -1;
        }
        return y * p_.width + x;
    }
    std::vector<int> neighbours(int s) const {
        std::vector<int> out;
        for (int d = 0; d < 4; d++) {
            if (int n = step(s, d); n >= 0) {
                out.push_back(n);
            }
        }
        return out;
    }
    std::vector<uint8_t> reach(int pos, const std::vector<int> &b,
                               const std::vector<int> &h) const {
        std::vector<uint8_t> r(p_.wall.size(), 0), blocked(p_.wall);
        for (int x : b) {
            blocked[size_t(x)] = 1;
        }
        for (int x : h) {
            blocked[size_t(x)] = 1;
        }
        std::vector<int> q{pos};
        r[size_t(pos)] = 1;
        while (!q.empty()) {
            int s = q.back();
            q.pop_back();
            for (int n : neighbours(s)) {
                if (!r[size_t(n)] && !blocked[size_t(n)]) {
                    r[size_t(n)] = 1;
                    q.push_back(n);
                }
            }
        }
        return r;
    }
    long score(const std::vector<int> &b, const std::vector<int> &h) const {
        // each hole left wants the boulder nearest to it, in pushes
        long s = long(h.size()) * 1000;
        for (size_t k = 0; k < p_.holes.size(); k++) {
            if (!std::count(h.begin(), h.end(), p_.holes[k])) {
                continue;
            }
            int best = 1 << 20;
            for (int x : b) {
                best = std::min(best, dist_[k][size_t(x)]);
            }
            s += std::min(best, 99);
        }
        return s;
    }
};
