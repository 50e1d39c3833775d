#pragma once

#include <string>

#include "FuncNode.h"

// Routes the nine Eval and nine SIMDEval overloads of a node to its own
// Point(T&, ctx) and Block(T*, block, nx, ny), templates or overloads, so a
// node states each rule once for all the types it shares.
template <class Self, class Base = FuncNode>
class TypedNode : public Base
{
public:
    using Base::Base;

    void Eval(std::string& r, FunContext* c) override { Me().Point(r, c); }
    void Eval(ColorA& r, FunContext* c) override { Me().Point(r, c); }
    void Eval(Color& r, FunContext* c) override { Me().Point(r, c); }
    void Eval(Quaternion& r, FunContext* c) override { Me().Point(r, c); }
    void Eval(Vec4d& r, FunContext* c) override { Me().Point(r, c); }
    void Eval(Vec3d& r, FunContext* c) override { Me().Point(r, c); }
    void Eval(Vec2d& r, FunContext* c) override { Me().Point(r, c); }
    void Eval(double& r, FunContext* c) override { Me().Point(r, c); }
    void Eval(int& r, FunContext* c) override { Me().Point(r, c); }

    void SIMDEval(std::string* r, FunContext* b, int nx, int ny) override { Me().Block(r, b, nx, ny); }
    void SIMDEval(ColorA* r, FunContext* b, int nx, int ny) override { Me().Block(r, b, nx, ny); }
    void SIMDEval(Color* r, FunContext* b, int nx, int ny) override { Me().Block(r, b, nx, ny); }
    void SIMDEval(Quaternion* r, FunContext* b, int nx, int ny) override { Me().Block(r, b, nx, ny); }
    void SIMDEval(Vec4d* r, FunContext* b, int nx, int ny) override { Me().Block(r, b, nx, ny); }
    void SIMDEval(Vec3d* r, FunContext* b, int nx, int ny) override { Me().Block(r, b, nx, ny); }
    void SIMDEval(Vec2d* r, FunContext* b, int nx, int ny) override { Me().Block(r, b, nx, ny); }
    void SIMDEval(double* r, FunContext* b, int nx, int ny) override { Me().Block(r, b, nx, ny); }
    void SIMDEval(int* r, FunContext* b, int nx, int ny) override { Me().Block(r, b, nx, ny); }

private:
    Self& Me() { return static_cast<Self&>(*this); }
};
